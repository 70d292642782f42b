/*
 * Reports no installer language on this platform, whatever the app id.
 */
#include "platform/installer_language.h"

std::optional<std::string> readInstallerLanguage(std::string_view) {
    return std::nullopt;
}
