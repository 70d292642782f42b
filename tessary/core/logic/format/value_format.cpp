#include "logic/format/value_format.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

// `value` (at least 1) with one decimal, rounded from its exact binary value to the nearest, ties
// away from zero. printf rounds ties to even, so it only supplies the exact decimal expansion: a
// double of this size has at most 52 fractional bits, which 60 decimals hold exactly.
std::string oneDecimal(double value) {
    std::array<char, 128> expansion{};
    std::snprintf(expansion.data(), expansion.size(), "%.60f", value);
    const std::string exact(expansion.data());
    const std::size_t dot = exact.find('.');
    std::string kept = exact.substr(0, dot + 2);
    if (exact[dot + 2] < '5')
        return kept;
    for (auto digit = kept.rbegin(); digit != kept.rend(); ++digit) {
        if (*digit == '.')
            continue;
        if (*digit != '9') {
            ++*digit;
            return kept;
        }
        *digit = '0';
    }
    return '1' + kept;
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// "MM/dd/yyyy" at the start of the text, as Windows PowerShell renders a date-time.
bool startsWithMonthDayYear(std::string_view text) {
    static constexpr std::string_view shape = "00/00/0000";
    if (text.size() < shape.size())
        return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == '/' ? text[i] != '/' : !isAsciiDigit(text[i]))
            return false;
    }
    return true;
}

std::string yearMonthDay(std::string_view year, std::string_view month, std::string_view day) {
    return std::string(year) + '-' + std::string(month) + '-' + std::string(day);
}

} // namespace

std::string formatBytes(std::int64_t bytes) {
    static constexpr std::array units{"B", "KB", "MB", "GB", "TB"};
    auto value = static_cast<double>(bytes);
    std::size_t unit = 0;
    while (value >= 1000 && unit < units.size() - 1) {
        value /= 1000;
        ++unit;
    }
    // Plain bytes are shown without decimals; negative counts never reach the division.
    if (unit == 0)
        return std::to_string(bytes) + " B";
    return oneDecimal(value) + ' ' + units[unit];
}

std::string formatMegahertz(std::int64_t megahertz) {
    return std::to_string(megahertz) + " MHz";
}

std::optional<std::string> formatBiosDate(std::string_view text) {
    if (startsWithMonthDayYear(text))
        return yearMonthDay(text.substr(6, 4), text.substr(0, 2), text.substr(3, 2));
    std::string digits;
    for (const char c : text) {
        if (isAsciiDigit(c))
            digits += c;
        if (digits.size() == 8)
            return yearMonthDay(digits.substr(0, 4), digits.substr(4, 2), digits.substr(6, 2));
    }
    return std::nullopt;
}
