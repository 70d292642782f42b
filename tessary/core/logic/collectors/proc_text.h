#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Small readers for the text formats of /proc and /sys.

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Without ASCII spaces, tabs and line ends at either end.
std::string_view trimmed(std::string_view text);

// Runs of ASCII white space become one space; none at either end.
std::string collapsedSpaces(std::string_view text);

// A whole decimal number ("4096"), or a hexadecimal one after 0x ("0x8000000").
std::optional<std::uint64_t> unsignedNumber(std::string_view text);

// The number a text starts with, rounded to a whole one: "2096.018" and "3000.000000MHz" read as
// 2096 and 3000.
std::optional<std::uint64_t> leadingNumber(std::string_view text);

// How many processors a kernel CPU list names: "0-3,8,10-11" names 7.
std::uint64_t cpuListCount(std::string_view list);

// One "key : value" line of /proc/cpuinfo or /proc/meminfo, both parts trimmed; no key when the
// line has no colon.
struct KeyValue {
    std::string_view key;
    std::string_view value;
};
std::optional<KeyValue> keyValue(std::string_view line);

// Calls `visit` for each line of `text`, without its line end.
template <typename Visit>
void forEachLine(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        visit(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}
