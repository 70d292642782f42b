#pragma once

#include <string>
#include <string_view>

// The folder (UTF-8) that holds an application's settings: MORVEK_DATA_DIR when it is set and not
// empty, otherwise the maker's folder in the user's configuration folder; then the application's
// id. Creates nothing.
std::string settingsFolder(std::string_view appId);

// Per platform: `dataDir` (empty when unset) or the platform's own base, then `id`.
std::string platformSettingsFolder(std::string_view dataDir, std::string_view id);
