#include "logic/format/value_format.h"

#include <array>
#include <cstdio>
#include <string>

using namespace Qt::StringLiterals;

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

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// "MM/dd/yyyy" at the start of the text, as Windows PowerShell renders a date-time.
bool startsWithMonthDayYear(QStringView text) {
    static constexpr QStringView shape = u"00/00/0000";
    if (text.size() < shape.size())
        return false;
    for (qsizetype i = 0; i < shape.size(); ++i) {
        if (shape[i] == u'/' ? text[i] != u'/' : !isAsciiDigit(text[i]))
            return false;
    }
    return true;
}

} // namespace

QString formatBytes(std::int64_t bytes) {
    static constexpr std::array units{"B", "KB", "MB", "GB", "TB"};
    auto value = static_cast<double>(bytes);
    std::size_t unit = 0;
    while (value >= 1000 && unit < units.size() - 1) {
        value /= 1000;
        ++unit;
    }
    // Plain bytes are shown without decimals; negative counts never reach the division.
    if (unit == 0)
        return QString::number(bytes) + u" B"_s;
    return QString::fromLatin1(oneDecimal(value)) + u' ' + QLatin1StringView(units[unit]);
}

QString formatMegahertz(std::int64_t megahertz) {
    return QString::number(megahertz) + u" MHz"_s;
}

std::optional<QString> formatBiosDate(QStringView text) {
    if (startsWithMonthDayYear(text))
        return u"%1-%2-%3"_s.arg(text.sliced(6, 4), text.sliced(0, 2), text.sliced(3, 2));
    QString digits;
    for (const QChar c : text) {
        if (isAsciiDigit(c))
            digits += c;
        if (digits.size() == 8)
            return u"%1-%2-%3"_s.arg(digits.first(4), digits.sliced(4, 2), digits.sliced(6, 2));
    }
    return std::nullopt;
}
