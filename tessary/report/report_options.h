#pragma once

#include "l10n/command_strings.h"

#include <optional>
#include <string>
#include <vector>

// The command line of tessary-report, read the way common command-line tools read theirs: long
// options as "--name value" or "--name=value", short flags alone or together ("-hv"), "--" before
// arguments that are not options. Texts are UTF-8.
struct ReportOptions {
    bool help = false;
    bool version = false;
    bool changes = false;              // what changed since the last look at this machine
    bool compare = false;              // what differs between the two files given as arguments
    std::optional<std::string> locale; // the last one given, as are the values below
    std::optional<std::string> input;
    std::optional<std::string> format; // "--json" gives "json"
    std::optional<std::string> output;
    std::vector<std::string> positional;
    // The first usage error, such as "Unknown option 'bogus'."; empty when there is none.
    std::string error;
};

// Reads `arguments` (without the program's name).
ReportOptions parseReportOptions(const std::vector<std::string>& arguments);

// The sixteen language codes, "en, ru, …", as the help and the usage errors list them.
std::string supportedLocaleCodes();

// The report forms, "text, json, …", as the help and the usage errors list them.
std::string supportedFormatNames();

// The --help text in the language of `strings`, with the supported language codes in the
// --locale line.
std::string reportHelpText(const CommandStrings& strings);
