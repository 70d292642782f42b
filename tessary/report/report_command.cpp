#include "report_command.h"

#include "app_spec/tessary_app_id.h"
#include "l10n/app_strings.h"
#include "locale/morvek_locale.h"
#include "locale/system_locale.h"
#include "logic/parser/collector_output.h"
#include "platform/bounded_read.h"
#include "platform/environment.h"
#include "platform/utf8_path.h"
#include "report/plain_text_report.h"
#include "report_options.h"
#include "settings/setting_names.h"
#include "settings/settings_file.h"
#include "settings/settings_folder.h"
#include "standard_streams.h"
#include "text/utf8_decoding.h"
#include "this_machine.h"
#include "visible_text.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <string_view>
#include <system_error>

namespace {

enum ExitStatus { success = 0, failed = 1, usageError = 2 };

constexpr std::string_view programName = "tessary-report";

// A collector output is a few kilobytes; anything near this is not one, and is refused before it
// is read whole.
constexpr std::size_t collectorOutputLimit = 4 * 1024 * 1024;

void write(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

// One line on standard error, named after the command. What the user typed or what a file held
// may be part of it: it goes out as UTF-8 with its control characters shown, as in the report.
void complain(std::string_view problem) {
    write(stderr, std::string(programName) + ": " + visibleText(decodeUtf8Lenient(problem)) + '\n');
}

// Writes `text` to standard output and flushes it. A write that fails, now or at the flush (a
// full disk, a closed or broken pipe), is the command's failure: it is reported in one line and
// the status is 1, never success.
int print(std::string_view text) {
    errno = 0;
    int error = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
        error = errno;
    else if (std::fflush(stdout) != 0)
        error = errno;
    else if (!std::ferror(stdout))
        return success;
    complain("cannot write the report: " +
             std::generic_category().message(error != 0 ? error : EIO));
    return failed;
}

int usage(std::string_view problem) {
    complain(problem);
    write(stderr, "Try --help for the options.\n");
    return usageError;
}

// The option, else MORVEK_LOCALE, else the language the app saved, else the system's, else
// English. The settings are only read, and only when the option and MORVEK_LOCALE decide nothing:
// a command run with a language never opens them, and the app's own first start still happens.
MorvekLocale reportLanguage(const std::optional<std::string>& chosen) {
    LocaleCandidates candidates{.argument = chosen,
                                .environment = environmentVariable("MORVEK_LOCALE")};
    if (!firstRecognisedLocale({candidates.argument, candidates.environment})) {
        candidates.saved = peekSettingText(settingsFolder(tessaryAppId), SettingNames::locale);
        candidates.system = systemLocaleName();
    }
    return resolveLocale(candidates);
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

} // namespace

int runReportCommand(const std::vector<std::string>& arguments) {
    const ReportOptions options = parseReportOptions(arguments);
    if (!options.error.empty())
        return usage(options.error);
    if (options.help)
        return print(reportHelpText());
    if (options.version)
        return print(std::string(programName) + ' ' + TESSARY_VERSION + '\n');
    if (!options.positional.empty())
        return usage("unexpected argument \"" + options.positional.front() + "\"");
    if (options.locale && !firstRecognisedLocale({options.locale}))
        return usage("unknown language \"" + *options.locale + "\"; use one of " +
                     supportedLocaleCodes());

    try {
        const std::string text = collectorOutput(options);
        if (options.json) {
            // To a file or a pipe, the text goes out as it was read.
            const std::string shown = standardOutputIsTerminal() ? visibleJson(text) : text;
            return print(shown.ends_with('\n') ? shown : shown + '\n');
        }
        const Tessary inventory = withVisibleText(parseCollectorOutput(text));
        return print(
            Report::plainTextReport(inventory, appStringsFor(reportLanguage(options.locale))) +
            '\n');
    } catch (const std::exception& error) {
        complain(error.what());
        return failed;
    }
}
