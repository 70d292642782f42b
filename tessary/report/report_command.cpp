#include "report_command.h"

#include "app_spec/tessary_app_spec.h"
#include "async/await_future.h"
#include "l10n/app_strings.h"
#include "locale/locale_sources.h"
#include "locale/morvek_locale.h"
#include "logic/service/tessary_service.h"
#include "platform/bounded_read.h"
#include "report/plain_text_report.h"
#include "services/settings/json_settings_service.h"
#include "services/settings/settings_directory.h"
#include "services/settings/settings_keys.h"
#include "standard_streams.h"
#include "visible_text.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace {

enum ExitStatus { success = 0, failed = 1, usageError = 2 };

// A collector output is a few kilobytes; anything near this is not one, and is refused before it
// is read whole.
constexpr std::size_t collectorOutputLimit = 4 * 1024 * 1024;

void write(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

// Writes `text` to standard output and flushes it. A write that fails, now or at the flush (a
// full disk, a closed or broken pipe), is the command's failure: it is reported in one line and
// the status is 1, never success.
int print(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    int error = 0;
    if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) !=
        static_cast<std::size_t>(bytes.size()))
        error = errno;
    else if (std::fflush(stdout) != 0)
        error = errno;
    else if (!std::ferror(stdout))
        return success;
    const std::string reason = std::generic_category().message(error != 0 ? error : EIO);
    write(stderr, QCoreApplication::applicationName() + u": cannot write the report: "_s +
                      QString::fromStdString(reason) + u'\n');
    return failed;
}

int usage(const QString& problem) {
    write(stderr, QCoreApplication::applicationName() + u": "_s + problem +
                      u"\nTry --help for the options.\n"_s);
    return usageError;
}

QString supportedCodes() {
    QStringList codes;
    for (const MorvekLocale locale : allMorvekLocales)
        codes << localeCode(locale);
    return codes.join(u", "_s);
}

// The language the app saved; only read, so that the app's own first start still happens.
std::optional<QString> savedLocale() {
    return JsonSettingsService::peekString(settingsDirectory(tessaryAppSpec()),
                                           SettingsKeys::locale);
}

// The option, else MORVEK_LOCALE, else the saved language, else the system's, else English. The
// settings are read only when the option and MORVEK_LOCALE decide nothing: a command run with a
// language never opens them.
MorvekLocale reportLanguage(const std::optional<QString>& chosen) {
    const LocaleSources sources = LocaleSources::system();
    LocaleCandidates candidates{.argument = chosen, .environment = sources.environment()};
    if (!firstRecognisedLocale({candidates.argument, candidates.environment})) {
        candidates.saved = savedLocale();
        candidates.system = sources.systemLocale();
    }
    return resolveLocale(candidates);
}

// A saved collector output, "-" for standard input; a path must name a regular file.
QString readInput(const QString& path) {
    const std::string bytes =
        path == u"-"_s
            ? readStandardInput(collectorOutputLimit)
            : readRegularFile(std::filesystem::path(path.toStdU16String()), collectorOutputLimit);
    return decodeCollectorOutput(QByteArray::fromStdString(bytes));
}

// The collector output: from a saved file, or from running this platform's collector.
QString collectorOutput(const QCommandLineParser& parser, const QCommandLineOption& input) {
    if (parser.isSet(input))
        return readInput(parser.value(input));
    return awaitFuture(TessaryService().collect()).result();
}

} // namespace

int runReportCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Prints a readable inventory of this machine: operating system, processor, memory, "
        "graphics, mainboard, firmware and storage."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption locale(
        u"locale"_s, u"The language of the report, one of: "_s + supportedCodes() + u"."_s,
        u"code"_s);
    const QCommandLineOption input(
        u"input"_s,
        u"Reads a saved collector output (\"-\" for standard input) instead of running the "
        "collector."_s,
        u"file"_s);
    const QCommandLineOption json(u"json"_s,
                                  u"Prints the collector output that was read, not the report."_s);
    parser.addOptions({locale, input, json});

    if (!parser.parse(arguments))
        return usage(parser.errorText());
    if (parser.isSet(u"help"_s))
        return print(parser.helpText());
    if (parser.isSet(u"version"_s))
        return print(QCoreApplication::applicationName() + u' ' +
                     QCoreApplication::applicationVersion() + u'\n');
    if (!parser.positionalArguments().isEmpty())
        return usage(u"unexpected argument \""_s + parser.positionalArguments().constFirst() +
                     u"\""_s);
    const std::optional<QString> chosen =
        parser.isSet(locale) ? std::optional(parser.value(locale)) : std::nullopt;
    if (chosen && !firstRecognisedLocale({chosen}))
        return usage(u"unknown language \""_s + *chosen + u"\"; use one of "_s + supportedCodes());

    try {
        const QString text = collectorOutput(parser, input);
        if (parser.isSet(json)) {
            // To a file or a pipe, the text goes out as it was read.
            const QString shown = standardOutputIsTerminal() ? visibleJson(text) : text;
            return print(shown.endsWith(u'\n') ? shown : shown + u'\n');
        }
        const Tessary inventory = withVisibleText(parseCollectorOutput(text));
        return print(Report::plainTextReport(inventory, appStringsFor(reportLanguage(chosen))) +
                     u'\n');
    } catch (const std::exception& error) {
        write(stderr, QString::fromUtf8(error.what()) + u'\n');
        return failed;
    }
}
