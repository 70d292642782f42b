#include "platform/environment.h"
#include "platform/utf16_windows.h"
#include "settings/settings_folder.h"
#include "settings/windows_path.h"

#include <windows.h>

namespace {

// The user's temporary folder without its trailing backslash.
std::string temporaryFolder() {
    wchar_t path[MAX_PATH + 1] = {};
    const DWORD size = ::GetTempPathW(MAX_PATH + 1, path);
    std::wstring_view folder(path, size);
    if (folder.size() > 3 && folder.ends_with(L'\\'))
        folder.remove_suffix(1);
    return utf8FromWide(folder);
}

} // namespace

std::string platformSettingsFolder(std::string_view dataDir, std::string_view id) {
    return windowsSettingsDirectory(dataDir, environmentVariable("APPDATA"), temporaryFolder(), id);
}

// The local application data, not the roaming one: what was seen on this machine stays on it.
std::optional<std::string> platformStateFolder(std::string_view id) {
    const std::string localAppData = environmentText("LOCALAPPDATA");
    if (localAppData.empty())
        return std::nullopt;
    return joinWindowsPath({localAppData, "Morvek", id});
}

std::string_view missingStateFolderReason() {
    return "LOCALAPPDATA is not set";
}
