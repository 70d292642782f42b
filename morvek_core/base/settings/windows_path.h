#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Path rules of Windows as plain UTF-8 text, so that they are the same, and tested, on every
// platform.

// Joins `parts` with a backslash. No separator is added after a part that already ends in one
// ("\" or "/"), and empty parts are skipped. Parts are taken as names to append: a later part
// that is itself absolute does not replace what comes before it.
std::string joinWindowsPath(const std::vector<std::string_view>& parts);

// The settings folder on Windows from the environment: `dataDir` (MORVEK_DATA_DIR, empty when
// unset) when not empty; otherwise APPDATA joined with "Morvek" when APPDATA is set, even to an
// empty value, else `tempDir` joined with "Morvek"; then `id`.
std::string windowsSettingsDirectory(std::string_view dataDir,
                                     const std::optional<std::string>& appData,
                                     std::string_view tempDir, std::string_view id);
