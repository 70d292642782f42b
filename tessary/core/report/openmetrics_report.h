#pragma once

#include "logic/models/machine_facts.h"

#include <string>
#include <string_view>

// The inventory as metrics in the text format that Prometheus scrapes and that the textfile
// collectors of node_exporter and windows_exporter read: one tessary_info series with the
// descriptive facts as labels, and gauges in base units (bytes, hertz) for the counts and sizes.
// Facts the machine did not report give no sample. Ends with "# EOF".
namespace Report {

// A label value as the format writes it between quotes: control characters (a line feed too)
// shown as U+FFFD as everywhere else, since a textfile may be read on a terminal; backslash and
// double quote escaped.
std::string _metricLabelValue(std::string_view text);

std::string openMetricsReport(const MachineFacts& facts);

} // namespace Report
