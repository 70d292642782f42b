/*
 * Parses the small text formats of /proc and /sys; the functions work on their text alone and give
 * nullopt, 0 or an empty result for text they cannot read.
 */
#include "logic/collectors/proc_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr std::string_view spaces = " \t\r\n\v\f";

bool isSpace(char c) {
    return spaces.find(c) != std::string_view::npos;
}

} // namespace

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos)
        return {};
    // Once a first non-space exists a last one does too: "  ab \n" has first 2 and last 3, giving
    // "ab".
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

std::string collapsedSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool gap = false;
    for (const char c : trimmed(text)) {
        if (isSpace(c)) {
            gap = true;
            continue;
        }
        if (gap)
            out += ' ';
        gap = false;
        out += c;
    }
    return out;
}

std::optional<std::uint64_t> unsignedNumber(std::string_view text) {
    text = trimmed(text);
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    std::uint64_t value = 0;
    // Requiring the parse to reach the end rejects "12 kB" and a bare "0x"; from_chars takes no
    // sign and reports values past 2^64-1 as out of range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::uint64_t> leadingNumber(std::string_view text) {
    text = trimmed(text);
    double value = 0;
    // Trailing text is allowed here, and the fixed format reads no exponent, so "1e3" gives 1;
    // negatives, non-finite values and those from 1e15 up give nothing.
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || !std::isfinite(value) || value < 0 || value >= 1e15)
        return std::nullopt;
    return static_cast<std::uint64_t>(std::llround(value));
}

std::uint64_t cpuListCount(std::string_view list) {
    std::uint64_t count = 0;
    list = trimmed(list);
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view range = list.substr(0, comma);
        const std::size_t dash = range.find('-');
        const auto first = unsignedNumber(range.substr(0, dash));
        const auto last =
            dash == std::string_view::npos ? first : unsignedNumber(range.substr(dash + 1));
        // A range counts last - first + 1: "0-3,8,10-11" is 4 + 1 + 2. Bad parts, reversed ranges
        // and ranges spanning more than 2^20 processors add nothing.
        if (first && last && *last >= *first && *last - *first < (1u << 20))
            count += *last - *first + 1;
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
    return count;
}

std::optional<KeyValue> keyValue(std::string_view line) {
    // Splits at the first colon, so a value that holds colons keeps them.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    return KeyValue{trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1))};
}
