#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A byte count in decimal units ("B", "KB", "MB", "GB", "TB"), bytes without decimals and every
// other unit with one, e.g. 1250 → "1.3 KB". Independent of the interface language.
std::string formatBytes(std::int64_t bytes);

// A clock frequency in whole megahertz, e.g. 3600 → "3600 MHz". Independent of the interface
// language.
std::string formatMegahertz(std::int64_t megahertz);

// A firmware release date as year-month-day ("2023-05-15"), or nothing when the text holds fewer
// than eight digits. Reads the CIM date-time form ("20230515000000.000000+000") and the
// month/day/year form that Windows PowerShell renders dates in ("05/15/2023 00:00:00").
std::optional<std::string> formatBiosDate(std::string_view text);
