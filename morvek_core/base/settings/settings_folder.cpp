#include "settings/settings_folder.h"

#include "platform/environment.h"

std::string settingsFolder(std::string_view appId) {
    // An empty value counts as unset, so that clearing the variable restores the default.
    return platformSettingsFolder(environmentText("MORVEK_DATA_DIR"), appId);
}

std::optional<std::string> stateFolder(std::string_view appId) {
    if (const std::string dataDir = environmentText("MORVEK_DATA_DIR"); !dataDir.empty())
        return platformSettingsFolder(dataDir, appId);
    return platformStateFolder(appId);
}
