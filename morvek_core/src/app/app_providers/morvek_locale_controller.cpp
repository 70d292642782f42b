#include "app/app_providers/morvek_locale_controller.h"

#include "app/app_providers/morvek_scope.h"
#include "platform/installer_language.h"
#include "services/settings/settings_service.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

const QString localeKey = u"locale"_s;

MorvekLocale initialLocale(MorvekScope& scope, const LocaleSources& sources) {
    SettingsService& settings = scope.settingsServiceProvider();
    const std::optional<QString> saved = settings.getString(localeKey);
    const std::optional<QString> installer =
        saved ? std::nullopt : sources.installerLanguage(scope.appSpecProvider().id);
    const MorvekLocale resolved =
        resolveLocale(sources.environment(), installer, saved, sources.systemLocale());
    if (!saved)
        settings.setString(localeKey, localeCode(resolved));
    return resolved;
}

} // namespace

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

MorvekLocaleController::MorvekLocaleController(MorvekScope& scope, const LocaleSources& sources,
                                               QObject* parent)
    : QObject(parent)
    , _scope(scope)
    , _state(initialLocale(scope, sources)) {}

QFuture<void> MorvekLocaleController::set(MorvekLocale locale) {
    if (locale != _state) {
        _state = locale;
        Q_EMIT stateChanged(locale);
    }
    return _scope.settingsServiceProvider().setString(localeKey, localeCode(locale));
}
