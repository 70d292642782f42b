#pragma once

#include <string_view>

// The members of the settings file that the frame reads and writes, and tessary-report reads.
namespace SettingNames {

inline constexpr std::string_view locale = "locale";       // the interface language's code
inline constexpr std::string_view themeMode = "themeMode"; // "system", "light" or "dark"

} // namespace SettingNames
