#pragma once

#include "report/report_content.h"

#include <string>
#include <string_view>

// Text made safe as HTML text or attribute value: markup characters as character references,
// control characters (other than tab and line feed) as U+FFFD, which HTML does not allow.
std::string htmlEscaped(std::string_view text);

// The report as one self-contained page that prints well: the header, a card per section, the
// changes. It follows the reader's light or dark preference, runs no script and asks for nothing
// from outside (its policy forbids every load but its own style).
std::string htmlReport(const ReportContent& content);
