#pragma once

#include <QString>

#include <functional>
#include <optional>

// Where the interface language can come from besides the settings; replaceable in tests.
struct LocaleSources {
    // The language the installer recorded for an application id.
    std::function<std::optional<QString>(const QString& appId)> installerLanguage;
    // MORVEK_LOCALE, when set.
    std::function<std::optional<QString>()> environment;
    // The operating system's locale name, such as "en_US".
    std::function<QString()> systemLocale;

    // The real sources of this platform.
    static LocaleSources system();
};
