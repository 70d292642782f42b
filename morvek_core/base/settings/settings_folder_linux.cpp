#include "platform/environment.h"
#include "settings/settings_folder.h"

namespace {

std::string join(std::string_view left, std::string_view right) {
    std::string joined(left);
    if (!joined.ends_with('/'))
        joined += '/';
    return joined += right;
}

// The user's configuration folder by the XDG rules: a relative XDG_CONFIG_HOME is invalid and
// ignored. Without HOME, the root folder stands for the home folder.
std::string configHome() {
    const std::string configured = environmentText("XDG_CONFIG_HOME");
    if (configured.starts_with('/'))
        return configured;
    const std::string home = environmentText("HOME");
    return join(home.empty() ? "/" : home, ".config");
}

} // namespace

std::string platformSettingsFolder(std::string_view dataDir, std::string_view id) {
    const std::string base = !dataDir.empty() ? std::string(dataDir) : join(configHome(), "Morvek");
    return join(base, id);
}

// By the XDG rules like the configuration folder, but without a stand-in: state written at the
// root of the file system would be shared by every user without a home.
std::optional<std::string> platformStateFolder(std::string_view id) {
    std::string base = environmentText("XDG_STATE_HOME");
    if (!base.starts_with('/')) {
        const std::string home = environmentText("HOME");
        if (!home.starts_with('/'))
            return std::nullopt;
        base = join(home, ".local/state");
    }
    return join(join(base, "Morvek"), id);
}

std::string_view missingStateFolderReason() {
    return "neither HOME nor XDG_STATE_HOME names a folder";
}
