/*
 * Fills localised patterns with named values. filledPattern does the substitution. dateInWords
 * supplies the day, month name and year for the language's date pattern, and dateTimeInWords nests
 * that date in a second pattern with the hour and minute. Word order and the first-of-month form
 * come from the AppStrings passed in.
 */
#include "report/dates_in_words.h"

#include <algorithm>

std::string
filledPattern(std::string_view pattern,
              std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string text;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        // With no '{' left, close stays npos, so the rest of the pattern is copied. An unclosed
        // '{' likewise ends the scan and copies the remainder as written.
        const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        if (close == std::string_view::npos) {
            text += pattern.substr(at);
            break;
        }
        text += pattern.substr(at, open - at);
        // The name is everything between the first '{' and the next '}'. So "{a{b}" gives the name
        // "a{b".
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        const auto* value = std::find_if(values.begin(), values.end(),
                                         [&](const auto& each) { return each.first == name; });
        // An unknown name is copied back with its braces: "{time}" with no "time" value stays
        // "{time}".
        text += value != values.end() ? value->second : pattern.substr(open, close + 1 - open);
        at = close + 1;
    }
    return text;
}

std::string dateInWords(const AppStrings& strings, const LocalDateTime& moment) {
    // A month outside 1..12 falls back to the first month name, which keeps the index at 0..11.
    const int month = moment.month >= 1 && moment.month <= 12 ? moment.month : 1;
    // Day 1 uses the language's own word for the first of the month; every other day is its plain
    // number.
    const std::string day =
        moment.day == 1 ? std::string(strings.firstOfMonth) : std::to_string(moment.day);
    return filledPattern(strings.datePattern,
                         {{"day", day},
                          {"month", strings.monthNames[std::size_t(month - 1)]},
                          {"year", std::to_string(moment.year)}});
}

std::string dateTimeInWords(const AppStrings& strings, const LocalDateTime& moment) {
    // Padded in place: GCC 12 for MinGW misreads a literal joined to a temporary as an
    // overlapping copy (-Werror=restrict).
    std::string minute = std::to_string(moment.minute);
    // Minute 5 becomes "05"; two-digit and negative minutes are left unpadded.
    if (moment.minute >= 0 && moment.minute < 10)
        minute.insert(0, 1, '0');
    return filledPattern(strings.dateTimePattern, {{"date", dateInWords(strings, moment)},
                                                   {"hour", std::to_string(moment.hour)},
                                                   {"minute", minute}});
}
