#pragma once

// Free of Qt on purpose: built and tested on its own in the cross build.

namespace windows_theme {

// Whether the user chose dark for applications: the REG_DWORD "AppsUseLightTheme" under
// HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize is 0. Any other
// number, a missing value (Windows before 10 has none), another type or a failed read is light.
// Read afresh on every call.
bool appsUseDarkTheme();

// Whether Windows' high-contrast mode is on (SPI_GETHIGHCONTRAST reports HCF_HIGHCONTRASTON); a
// failed query is off. Read afresh on every call.
bool highContrastOn();

} // namespace windows_theme
