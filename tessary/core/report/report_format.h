#pragma once

#include "report/report_content.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The forms a report is written in. A new form is one more value here, its name and its writer in
// report_format.cpp.
enum class ReportFormat { text, json, html, openmetrics };

// Every form, in the order the help lists them.
std::vector<ReportFormat> allReportFormats();

// The form's name on the command line and in file names, e.g. "json".
std::string_view reportFormatName(ReportFormat format);

// The form of a name; none for an unknown one.
std::optional<ReportFormat> reportFormatNamed(std::string_view name);

// Whether the form shows the parsed inventory; the JSON form is the collector's text as read,
// shown even when it does not parse.
bool reportFormatShowsInventory(ReportFormat format);

// The header a saved report of `program` gets for a collector output saved earlier (--input): the
// time and computer its own header tells, and nothing where it tells nothing.
ReportHeader headerOfSavedOutput(std::string_view collectorText, std::string program);

// The report in `format` (UTF-8), ending with a line feed.
std::string writeReport(ReportFormat format, const ReportContent& content);
