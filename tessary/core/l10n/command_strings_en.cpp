#include "l10n/command_strings.h"

// English.
const CommandStrings CommandStringsEn{
    .usage = "Usage:",
    .optionsWord = "options",
    .summary = "Prints a readable inventory of this machine: operating system, processor, memory, "
               "graphics, mainboard, firmware and storage.",
    .optionsTitle = "Options:",
    .helpOption = "Displays this help.",
    .versionOption = "Displays version information.",
    .localeOption = "The language of the report, one of: {codes}.",
    .inputOption = "Reads a saved collector output (\"-\" for standard input) instead of running "
                   "the collector.",
    .formatOption = "The form of the report, one of: {forms} (text unless given).",
    .jsonOption = "The same as --format json: the collector output that was read, not the report.",
    .changesOption = "Prints what changed on this machine since the last look at it (by this "
                     "command or the app).",
    .compareOption = "Prints what differs between two saved collector outputs, given as arguments: "
                     "--compare A.json B.json.",
    .outputOption = "Writes the report to this file (\"-\" for standard output), replacing it "
                    "whole only once the report is complete.",
    .printFailed = "Could not write the report",
    .windowSummary = "Opens a window that shows a readable inventory of this machine: operating "
                     "system, processor, memory, graphics, mainboard, firmware and storage. "
                     "Without a display, tessary-report prints the same inventory.",
    .windowNeedsDisplay =
        "The window needs a display; without one, tessary-report prints the same inventory.",
};
