#pragma once

#include "l10n/command_strings.h"

#include <string>
#include <string_view>
#include <vector>

// One option as a help text lists it: its names ("-h, --help", "--locale <code>") and what it
// does.
struct HelpEntry {
    std::string names;
    std::string description;
};

// A program's help in the language of `strings`: the command lines under their heading, the
// summary, then the options under theirs, each description wrapped beside the column of names.
// Every line fits in 79 columns, a Chinese, Japanese or Korean character taking two; a line breaks
// at a space, or between two Chinese or Japanese characters, never before closing punctuation.
std::string helpText(const CommandStrings& strings, const std::vector<std::string>& commandLines,
                     std::string_view summary, const std::vector<HelpEntry>& options);
