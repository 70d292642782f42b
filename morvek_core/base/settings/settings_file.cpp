#include "settings/settings_file.h"

#include "platform/bounded_read.h"
#include "platform/utf8_path.h"

namespace {

// A settings file holds a handful of short texts; a file far larger than that is not one, and is
// not read into memory.
constexpr std::size_t settingsFileLimit = 1024 * 1024;

} // namespace

std::filesystem::path settingsFileIn(std::string_view folder) {
    return pathFromUtf8(folder) / "settings.json";
}

SettingsDocument loadSettingsDocument(const std::filesystem::path& file) {
    try {
        return SettingsDocument::parse(readRegularFile(file, settingsFileLimit))
            .value_or(SettingsDocument());
    } catch (const BoundedReadError&) {
        return {};
    }
}

std::optional<std::string> peekSettingText(std::string_view folder, std::string_view key) {
    return loadSettingsDocument(settingsFileIn(folder)).text(std::string(key));
}
