#include "locale/locale_sources.h"

#include "platform/installer_language.h"

#include <QLocale>

LocaleSources LocaleSources::system() {
    return {
        .installerLanguage = [](const QString& appId) -> std::optional<QString> {
            const auto language = readInstallerLanguage(appId.toStdString());
            if (!language)
                return std::nullopt;
            return QString::fromStdString(*language);
        },
        .environment = []() -> std::optional<QString> {
            if (!qEnvironmentVariableIsSet("MORVEK_LOCALE"))
                return std::nullopt;
            return qEnvironmentVariable("MORVEK_LOCALE");
        },
        .systemLocale = [] { return QLocale::system().name(); },
    };
}
