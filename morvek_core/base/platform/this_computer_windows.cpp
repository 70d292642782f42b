/*
 * The Windows side: the name is the DNS host name converted from UTF-16, and the time is read from
 * 64-bit epoch seconds.
 */
#include "platform/this_computer.h"
#include "platform/utf16_windows.h"

#include <ctime>
#include <windows.h>

std::string computerName() {
    wchar_t name[256] = {};
    DWORD size = sizeof name / sizeof name[0];
    if (!::GetComputerNameExW(ComputerNameDnsHostname, name, &size))
        return {};
    // On success `size` holds the characters written, without the closing zero.
    return utf8FromWide(std::wstring_view(name, size));
}

LocalDateTime localDateTime(std::int64_t secondsSinceEpoch) {
    const __time64_t time = secondsSinceEpoch;
    std::tm local{};
    if (::_localtime64_s(&local, &time) != 0)
        return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}
