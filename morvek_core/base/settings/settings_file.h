#pragma once

#include "settings/settings_document.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The settings file in a settings folder (UTF-8).
std::filesystem::path settingsFileIn(std::string_view folder);

// The settings file's members; none when the file is missing, is not a regular file (a FIFO is
// not waited for, a device not read), is too large, or cannot be read as a JSON object. Either
// way the file stays as it is until the next write replaces it.
SettingsDocument loadSettingsDocument(const std::filesystem::path& file);

// One text setting read straight from the folder's file, creating and writing nothing; for
// programs that only look at the settings.
std::optional<std::string> peekSettingText(std::string_view folder, std::string_view key);
