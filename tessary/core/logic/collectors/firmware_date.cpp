/*
 * Rewrites an SMBIOS month/day/year date with the year first, and passes any other text through
 * unchanged.
 */
#include "logic/collectors/firmware_date.h"

#include "logic/collectors/proc_text.h"

namespace {

bool digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    if (text.size() < at + count)
        return false;
    for (std::size_t i = at; i < at + count; ++i)
        if (!isDigit(text[i]))
            return false;
    return true;
}

} // namespace

std::string yearFirstFirmwareDate(std::string_view date) {
    const bool monthDay = digitsAt(date, 0, 2) && date.size() > 5 && date[2] == '/' &&
                          digitsAt(date, 3, 2) && date[5] == '/';
    if (!monthDay)
        return std::string(date);
    const std::string month(date.substr(0, 2));
    const std::string day(date.substr(3, 2));
    // A four-digit year must not be followed by another digit: "04/01/20145" fails both year
    // checks and is returned as it is.
    if (digitsAt(date, 6, 4) && (date.size() == 10 || !isDigit(date[10])))
        return std::string(date.substr(6, 4)) + "-" + month + "-" + day;
    if (digitsAt(date, 6, 2) && (date.size() == 8 || !isDigit(date[8]))) {
        const std::string year(date.substr(6, 2));
        // On two digits, string comparison orders like numbers: "99" gives 1999 and "23" gives
        // 2023.
        return (year >= "80" ? "19" : "20") + year + "-" + month + "-" + day;
    }
    return std::string(date);
}
