#pragma once

#include <optional>
#include <string>
#include <string_view>

// The folder (UTF-8) that holds an application's settings: MORVEK_DATA_DIR when it is set and not
// empty, otherwise the maker's folder in the user's configuration folder; then the application's
// id. Creates nothing.
std::string settingsFolder(std::string_view appId);

// Per platform: `dataDir` (empty when unset) or the platform's own base, then `id`.
std::string platformSettingsFolder(std::string_view dataDir, std::string_view id);

// The folder (UTF-8) that holds what an application keeps of its past runs on this machine (its
// history): state, not settings, so it does not travel with a roaming profile or a shared home.
// MORVEK_DATA_DIR's application folder when that is set, one folder for everything; otherwise the
// user's state folder, the maker's folder in it, then the application's id. Nothing where the
// system gives this user no such folder. Creates nothing.
std::optional<std::string> stateFolder(std::string_view appId);

// Per platform: the user's state folder, then the maker's and `id`; nothing when there is none.
std::optional<std::string> platformStateFolder(std::string_view id);

// Why platformStateFolder() gives nothing, in words.
std::string_view missingStateFolderReason();
