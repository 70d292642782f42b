#include "platform/apps_theme_windows.h"

#include "platform/system_library_windows.h"

#include <windows.h>

namespace windows_theme {

bool appsUseDarkTheme() {
    // Loaded afresh on every read; nothing outlives the call. RegGetValueW opens and closes the
    // key itself, so no key handle is left to release either.
    const SystemLibrary advapi32(L"advapi32.dll");
    const auto regGetValue = advapi32.find<decltype(&::RegGetValueW)>("RegGetValueW");
    if (!regGetValue)
        return false;
    DWORD value = 1;
    DWORD size = sizeof(value);
    const LONG status = regGetValue(
        HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
        L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
    return status == ERROR_SUCCESS && value == 0;
}

bool highContrastOn() {
    HIGHCONTRASTW settings{};
    settings.cbSize = sizeof(settings);
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(settings), &settings, 0) != FALSE &&
           (settings.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

} // namespace windows_theme
