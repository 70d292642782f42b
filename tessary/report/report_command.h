#pragma once

#include <string>
#include <vector>

// The tessary-report command line (arguments in UTF-8, without the program's name): prints the
// plain-text report (or the collector's JSON) and returns the exit status: 0 on success, 1 when
// the load fails, 2 for a usage error.
int runReportCommand(const std::vector<std::string>& arguments);
