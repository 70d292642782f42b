/*
 * Writes a report in one of four formats. The formats table pairs each ReportFormat with its name,
 * its writer and whether it shows the inventory, and the public functions look formats up in that
 * table. The text writer joins the header, the section cards and the changes. The JSON writer
 * returns the collector's document with a "report" header member spliced in, and the metrics
 * writer re-reads exact numbers from the collector text. utcTimestamp and timeOfUtcTimestamp
 * convert the saved time to and from the header's UTC text, so headerOfSavedOutput can recover a
 * header from a saved JSON report.
 */
#include "report/report_format.h"

#include "logic/format/visible_text.h"
#include "logic/parser/collector_output.h"
#include "report/html_report.h"
#include "report/openmetrics_report.h"
#include "report/plain_text_report.h"

#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <cstdio>

namespace {

// "2026-12-03T09:05:00Z".
std::string utcTimestamp(std::int64_t secondsSinceEpoch) {
    // Flooring to days splits the moment into a calendar date and the time within that day.
    // Flooring rather than truncating keeps moments before 1970 on the right day.
    const std::chrono::sys_seconds moment{std::chrono::seconds(secondsSinceEpoch)};
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{moment - day};
    char text[32];
    std::snprintf(text, sizeof text,
                  "%04d-%02u-%02u"
                  "T%02d:%02d:%02dZ",
                  int(date.year()), unsigned(date.month()), unsigned(date.day()),
                  int(time.hours().count()), int(time.minutes().count()),
                  int(time.seconds().count()));
    return text;
}

// The time of a "2026-12-03T09:05:00Z" text; none for anything else.
std::optional<std::int64_t> timeOfUtcTimestamp(std::string_view text) {
    int year = 0;
    unsigned month = 0, day = 0;
    int hours = 0, minutes = 0, seconds = 0;
    char zone = 0;
    // sscanf needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    // Rejects any length but 20 and anything but 'Z' after the seconds. For example,
    // "2026-12-03T09:05:00Z" fills all 7 fields, with zone 'Z'.
    if (text.size() != 20 ||
        std::sscanf(copy.c_str(), "%4d-%2u-%2uT%2d:%2d:%2d%c", &year, &month, &day, &hours,
                    &minutes, &seconds, &zone) != 7 ||
        zone != 'Z')
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    // date.ok() rejects days such as February 30. Seconds up to 60 admit a leap second, which the
    // addition below counts as the next minute's first second: 23:59:60 becomes 00:00:00 of the
    // next day.
    if (!date.ok() || hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 ||
        seconds > 60)
        return std::nullopt;
    const auto moment = std::chrono::sys_days(date) + std::chrono::hours(hours) +
                        std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
    return moment.time_since_epoch().count();
}

std::string withFinalLineFeed(std::string text) {
    if (!text.ends_with('\n'))
        text += '\n';
    return text;
}

// The header, the cards, then the changes, with an empty line between them.
std::string textReport(const ReportContent& content) {
    const AppStrings& strings = content.strings();
    std::string text;
    if (content.header)
        text += Report::headerText(strings, *content.header) + "\n\n";
    text += Report::plainTextReport(content.inventory, strings);
    if (content.changes && !content.changes->changes.empty())
        text += "\n\n" + Report::changesText(strings, *content.changes);
    // plainTextReport and changesText end without a line feed, so this adds the text's single
    // final one.
    return text + '\n';
}

// The collector document as it was read, so that --input reads it back on any machine; a header
// goes in as its first member, which readers of the inventory pass over. A text that is not a
// JSON object, or that has a header already (a saved report saved again), goes out as it is.
std::string jsonReport(const ReportContent& content) {
    std::string text(content.collectorText);
    // For a valid object only white space can precede the root's opening brace, so the first '{'
    // is where the header member goes.
    const std::size_t open = text.find('{');
    // Parsing with exceptions turned off gives a discarded value for invalid text. That value is
    // not an object, so such text goes out unchanged.
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (content.header && root.is_object() && !root.contains("report")) {
        nlohmann::ordered_json header{{"program", content.header->program}};
        if (content.header->savedAt)
            header["savedAt"] = utcTimestamp(*content.header->savedAt);
        if (!content.header->computer.empty())
            header["computer"] = content.header->computer;
        // An object with no members, such as "{ }", takes the header without a trailing comma; any
        // other object needs a comma before its first member.
        const std::size_t next = text.find_first_not_of(" \t\r\n", open + 1);
        const bool empty = next != std::string::npos && text[next] == '}';
        // ordered_json keeps the members in insertion order: program, then savedAt, then computer.
        text.insert(open + 1, "\"report\":" + header.dump() + (empty ? "" : ","));
    }
    return withFinalLineFeed(std::move(text));
}

// Metrics take their exact numbers from the collector's text, as the shown rows are rounded. A
// scraper reads them as they are: no header.
std::string metricsReport(const ReportContent& content) {
    return Report::openMetricsReport(readCollectorFacts(content.collectorText));
}

struct FormatEntry {
    ReportFormat format;
    std::string_view name;
    std::string (*write)(const ReportContent&);
    // False only for JSON, which reproduces the collector document rather than the inventory's
    // rows.
    bool showsInventory = true;
};

constexpr std::array formats{
    FormatEntry{ReportFormat::text, "text", &textReport},
    FormatEntry{ReportFormat::json, "json", &jsonReport, false},
    FormatEntry{ReportFormat::html, "html", &htmlReport},
    FormatEntry{ReportFormat::openmetrics, "openmetrics", &metricsReport},
};

const FormatEntry& entryOf(ReportFormat format) {
    for (const FormatEntry& entry : formats)
        if (entry.format == format)
            return entry;
    // A format not found in the table falls back to the first entry, text.
    return formats.front();
}

} // namespace

std::vector<ReportFormat> allReportFormats() {
    std::vector<ReportFormat> all;
    for (const FormatEntry& entry : formats)
        all.push_back(entry.format);
    return all;
}

std::string_view reportFormatName(ReportFormat format) {
    return entryOf(format).name;
}

std::optional<ReportFormat> reportFormatNamed(std::string_view name) {
    for (const FormatEntry& entry : formats)
        if (entry.name == name)
            return entry.format;
    return std::nullopt;
}

bool reportFormatShowsInventory(ReportFormat format) {
    return entryOf(format).showsInventory;
}

std::string writeReport(ReportFormat format, const ReportContent& content) {
    return entryOf(format).write(content);
}

ReportHeader headerOfSavedOutput(std::string_view collectorText, std::string program) {
    // The program always comes from the caller, not from the saved file. Each early return gives a
    // header with no time and no computer.
    ReportHeader header{.program = std::move(program), .savedAt = std::nullopt, .computer = {}};
    const auto root = nlohmann::json::parse(collectorText, nullptr, false);
    if (!root.is_object())
        return header;
    const auto saved = root.find("report");
    if (saved == root.end() || !saved->is_object())
        return header;
    if (const auto at = saved->find("savedAt"); at != saved->end() && at->is_string())
        header.savedAt = timeOfUtcTimestamp(at->get_ref<const std::string&>());
    if (const auto computer = saved->find("computer");
        computer != saved->end() && computer->is_string())
        header.computer = visibleText(computer->get_ref<const std::string&>());
    return header;
}
