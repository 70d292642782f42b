#pragma once

#include <functional>
#include <optional>
#include <string>

// Where the interface language can come from besides the settings; replaceable in tests. Texts
// are UTF-8.
struct LocaleSources {
    // The language the installer recorded for an application id.
    std::function<std::optional<std::string>(const std::string& appId)> installerLanguage;
    // MORVEK_LOCALE, when set.
    std::function<std::optional<std::string>()> environment;
    // The operating system's locale name, such as "en_US".
    std::function<std::string()> systemLocale;

    // The real sources of this platform.
    static LocaleSources system();
};
