#pragma once

#include "locale/morvek_locale.h"

#include <string_view>

// The texts of the two programs on a terminal: tessary-report's help and failures, and what the
// window program answers to --help or without a display. {codes} and {forms} stand for the lists
// put in. A failure that the window tells in words is told with the window's sentence instead.
struct CommandStrings {
    std::string_view usage;        // heading of the command lines
    std::string_view optionsWord;  // what stands for the options in a command line
    std::string_view summary;      // what tessary-report prints
    std::string_view optionsTitle; // heading of the list of options
    std::string_view helpOption;
    std::string_view versionOption;
    std::string_view localeOption; // {codes}
    std::string_view inputOption;
    std::string_view formatOption; // {forms}
    std::string_view jsonOption;
    std::string_view changesOption;
    std::string_view compareOption;
    std::string_view outputOption;
    std::string_view printFailed; // the report could not be written to standard output; ": reason"
    // The window program
    std::string_view windowSummary;      // what it shows, and that tessary-report prints the same
    std::string_view windowNeedsDisplay; // started without a display: one line
};

// One constant catalogue per interface language, each in its own unit.
extern const CommandStrings CommandStringsEn;
extern const CommandStrings CommandStringsRu;
extern const CommandStrings CommandStringsId;
extern const CommandStrings CommandStringsCs;
extern const CommandStrings CommandStringsDe;
extern const CommandStrings CommandStringsEs;
extern const CommandStrings CommandStringsFr;
extern const CommandStrings CommandStringsIt;
extern const CommandStrings CommandStringsNl;
extern const CommandStrings CommandStringsPl;
extern const CommandStrings CommandStringsPt;
extern const CommandStrings CommandStringsSv;
extern const CommandStrings CommandStringsTr;
extern const CommandStrings CommandStringsZh;
extern const CommandStrings CommandStringsJa;
extern const CommandStrings CommandStringsKo;

// The catalogue of `locale`; English for a value without one.
const CommandStrings& commandStringsFor(MorvekLocale locale);
