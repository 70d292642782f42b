#pragma once

#include <QStringList>

// The tessary-report command line: prints the plain-text report (or the collector's JSON) and
// returns the exit status: 0 on success, 1 when the load fails, 2 for a usage error.
int runReportCommand(const QStringList& arguments);
