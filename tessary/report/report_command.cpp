#include "report_command.h"

#include "app_spec/tessary_app_id.h"
#include "l10n/app_strings.h"
#include "l10n/command_strings.h"
#include "l10n/terminal_language.h"
#include "logic/format/visible_text.h"
#include "logic/history/history_place.h"
#include "logic/history/inventory_history.h"
#include "logic/models/tessary_exception.h"
#include "logic/parser/collector_output.h"
#include "logic/parser/inventory_parser.h"
#include "platform/bounded_read.h"
#include "platform/chosen_file.h"
#include "platform/this_computer.h"
#include "platform/utf8_path.h"
#include "report/dates_in_words.h"
#include "report/plain_text_report.h"
#include "report/report_format.h"
#include "report_options.h"
#include "settings/settings_folder.h"
#include "standard_streams.h"
#include "text/utf8_decoding.h"
#include "this_machine.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <exception>
#include <string_view>
#include <system_error>

namespace {

enum ExitStatus { success = 0, failed = 1, usageError = 2 };

constexpr std::string_view programName = "tessary-report";

// A collector output is a few kilobytes; anything near this is not one, and is refused before it
// is read whole.
constexpr std::size_t collectorOutputLimit = 4 * 1024 * 1024;

// Writes `text` to `stream` and flushes it; 0, or the errno of the failure.
int writeStream(std::FILE* stream, std::string_view text) {
    if (const std::optional<int> console = writeToConsole(stream, text))
        return *console;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size() ||
        std::fflush(stream) != 0 || std::ferror(stream))
        return errno != 0 ? errno : EIO;
    return 0;
}

void write(std::FILE* stream, std::string_view text) {
    writeStream(stream, text);
}

// One line on standard error, named after the command. What the user typed or what a file held
// may be part of it: it goes out as UTF-8 with its control characters shown, as in the report.
void complain(std::string_view problem) {
    write(stderr, std::string(programName) + ": " + visibleText(decodeUtf8Lenient(problem)) + '\n');
}

// Writes `text` to standard output and flushes it. A write that fails, now or at the flush (a
// full disk, a closed or broken pipe), is the command's failure: it is reported in one line, in
// the interface language with the system's reason, and the status is 1, never success.
int print(std::string_view text, MorvekLocale language) {
    const int error = writeStream(stdout, text);
    if (error == 0)
        return success;
    complain(std::string(commandStringsFor(language).printFailed) + ": " +
             std::generic_category().message(error));
    return failed;
}

// As the window says it when a save fails.
int cannotWrite(const std::exception& error, MorvekLocale language) {
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    const std::string reason = system ? system->code().message() : error.what();
    complain(std::string(appStringsFor(language).saveFailed) + ": " + reason);
    return failed;
}

// Standard output for "-" or no --output; otherwise the file is replaced only by a complete
// report, through a temporary file of this run's own beside it, so that a failure or a reader
// never sees a part of it (a device or a FIFO is written into, see writeChosenFile()).
int deliver(const std::optional<std::string>& output, std::string_view report,
            MorvekLocale language) {
    if (!output || *output == "-")
        return print(report, language);
    try {
        writeChosenFile(pathFromUtf8(*output), report);
        return success;
    } catch (const std::exception& error) {
        return cannotWrite(error, language);
    }
}

int usage(std::string_view problem) {
    complain(problem);
    write(stderr, "Try --help for the options.\n");
    return usageError;
}

// A saved collector output, "-" for standard input; a path must name a regular file.
std::string readInput(const std::string& path) {
    const std::string bytes = path == "-"
                                  ? readStandardInput(collectorOutputLimit)
                                  : readRegularFile(pathFromUtf8(path), collectorOutputLimit);
    return decodeCollectorOutput(bytes);
}

std::string collectorOutput(const ReportOptions& options) {
    return options.input ? readInput(*options.input) : collectThisMachine();
}

// What keeps the options from making sense together; empty when they do.
std::string usageProblem(const ReportOptions& options) {
    if (options.compare && options.positional.size() != 2)
        return "--compare takes two files";
    if (!options.compare && !options.positional.empty())
        return "unexpected argument \"" + options.positional.front() + "\"";
    if (options.locale && !firstRecognisedLocale({options.locale}))
        return "unknown language \"" + *options.locale + "\"; use one of " + supportedLocaleCodes();
    if (options.format && !reportFormatNamed(*options.format))
        return "unknown format \"" + *options.format + "\"; use one of " + supportedFormatNames();
    if (options.changes && options.compare)
        return "--changes and --compare cannot be used together";
    if ((options.changes || options.compare) && options.input)
        return std::string(options.changes ? "--changes" : "--compare") + " reads no --input";
    if ((options.changes || options.compare) && options.format &&
        reportFormatNamed(*options.format) != ReportFormat::text)
        return "--changes and --compare print text only";
    return {};
}

std::string dateOf(const AppStrings& strings, std::int64_t time) {
    return dateInWords(strings, localDateTime(time));
}

// Loads of this machine go into the history, whoever makes them, so that the app and this
// command both tell what changed since the last look by either. A saved file read with --input
// may be of another machine, and is not this machine's history. Where no history can be used,
// the load is still compared, with nothing, and the reason told once.
LoadComparison recordThisMachine(const std::string& collectorText, const Tessary& inventory) {
    const std::int64_t now = std::time(nullptr);
    const std::optional<HistoryPlace> place = thisMachinesHistoryPlace(tessaryAppId);
    if (!place) {
        complain("no history is kept: " + std::string(missingStateFolderReason()));
        InventoryHistory none;
        return recordLoad(none, collectorText, inventory, now, TESSARY_VERSION);
    }
    LoadComparison comparison =
        recordLoadIn(*place, collectorText, inventory, now, TESSARY_VERSION);
    if (!comparison.historyProblem.empty())
        complain(comparison.historyProblem);
    return comparison;
}

// The changes since the last look, or the date since which there are none.
std::string changesSinceLastLook(const AppStrings& strings, const LoadComparison& comparison) {
    if (!comparison.earlier)
        return filledPattern(strings.noChangesSince,
                             {{"date", dateOf(strings, comparison.unchangedSince)}});
    return Report::changesText(strings,
                               {Report::changesSinceTitle(strings, comparison.earlier->lastSeen),
                                comparison.earlier->changes});
}

std::string differences(const AppStrings& strings, const ReportOptions& options) {
    const Tessary first = parseFoundInventory(readInput(options.positional[0]));
    const Tessary second = parseFoundInventory(readInput(options.positional[1]));
    const InventoryChanges changes = compareInventories(first, second);
    return changes.empty()
               ? std::string(strings.noDifferences)
               : Report::changesText(strings, {std::string(strings.differencesTitle), changes});
}

int writeInventoryReport(const ReportOptions& options, MorvekLocale language) {
    const ReportFormat format =
        reportFormatNamed(options.format.value_or("text")).value_or(ReportFormat::text);
    const std::string read = collectorOutput(options);
    const bool toFile = options.output && *options.output != "-";
    // To a file or a pipe, the collector's text goes out as it was read.
    const std::string text = !toFile && standardOutputIsTerminal() ? visibleJson(read) : read;
    // The collector output as read is shown even when it does not parse, for a look at what went
    // wrong; this machine's own output always parses, and is recorded.
    const bool recorded = !options.input;
    const Tessary inventory =
        recorded || reportFormatShowsInventory(format) ? parseFoundInventory(read) : Tessary();
    ReportContent content{.collectorText = text,
                          .inventory = inventory,
                          .language = language,
                          .header = std::nullopt,
                          .changes = std::nullopt};
    // A saved report says what made it, when and where: this machine now, or what a saved
    // output read back tells of its own.
    const std::string program = std::string("Tessary ") + TESSARY_VERSION;
    if (toFile)
        content.header = options.input ? headerOfSavedOutput(read, program)
                                       : ReportHeader{.program = program,
                                                      .savedAt = std::time(nullptr),
                                                      .computer = visibleText(computerName())};
    if (recorded) {
        if (const LoadComparison comparison = recordThisMachine(read, inventory);
            comparison.earlier)
            content.changes = ReportChanges{
                Report::changesSinceTitle(content.strings(), comparison.earlier->lastSeen),
                comparison.earlier->changes};
    }
    return deliver(options.output, writeReport(format, content), language);
}

// A failure as the window tells it: the sentence in the interface language, then the technical
// text, each on its line. A saved output that cannot be read, or not as the collector's JSON, is
// told as the window tells an output it cannot read.
void complainOfFailure(const std::exception& error, MorvekLocale language) {
    const AppStrings& strings = appStringsFor(language);
    std::string_view sentence = strings.failedTitle;
    if (const auto* failure = dynamic_cast<const TessaryException*>(&error);
        failure && !failureSentence(strings, failure->reason()).empty())
        sentence = failureSentence(strings, failure->reason());
    else if (dynamic_cast<const BoundedReadError*>(&error) ||
             dynamic_cast<const SpecsSyntaxError*>(&error) ||
             dynamic_cast<const SpecsTypeError*>(&error))
        sentence = strings.failedUnreadable;
    complain(sentence);
    complain(error.what());
}

} // namespace

int runReportCommand(const std::vector<std::string>& arguments) {
    const ReportOptions options = parseReportOptions(arguments);
    if (!options.error.empty())
        return usage(options.error);
    const MorvekLocale language = terminalLanguage(options.locale);
    if (options.help)
        return print(reportHelpText(commandStringsFor(language)), language);
    if (options.version)
        return print(std::string(programName) + ' ' + TESSARY_VERSION + '\n', language);
    if (const std::string problem = usageProblem(options); !problem.empty())
        return usage(problem);

    try {
        const AppStrings& strings = appStringsFor(language);
        if (options.compare)
            return deliver(options.output, visibleText(differences(strings, options), "\n") + '\n',
                           language);
        if (options.changes) {
            const std::string read = collectThisMachine();
            const LoadComparison comparison = recordThisMachine(read, parseFoundInventory(read));
            return deliver(options.output,
                           visibleText(changesSinceLastLook(strings, comparison), "\n") + '\n',
                           language);
        }
        return writeInventoryReport(options, language);
    } catch (const std::exception& error) {
        complainOfFailure(error, language);
        return failed;
    }
}
