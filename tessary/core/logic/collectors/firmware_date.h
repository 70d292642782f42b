#pragma once

#include <string>
#include <string_view>

// A firmware release date written year first, so that its first eight digits are year, month and
// day: SMBIOS gives month/day/year ("04/01/2014" becomes "2014-04-01"; a two-digit year such as
// "11/29/23" is read as 2023, and as 19xx from 80 on, the century SMBIOS 2.0 firmware meant).
// Any other text is passed on unchanged.
std::string yearFirstFirmwareDate(std::string_view date);
