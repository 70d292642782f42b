#include "report_command.h"

#include "app_spec/tessary_app_spec.h"
#include "async/await_future.h"
#include "l10n/app_strings.h"
#include "locale/locale_sources.h"
#include "locale/morvek_locale.h"
#include "logic/service/tessary_service.h"
#include "report/plain_text_report.h"
#include "services/settings/json_settings_service.h"
#include "services/settings/settings_directory.h"
#include "services/settings/settings_keys.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

enum ExitStatus { success = 0, loadFailed = 1, usageError = 2 };

void write(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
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

// The collector output: from a saved file, or from running this platform's collector.
QString collectorOutput(const QCommandLineParser& parser, const QCommandLineOption& input) {
    if (parser.isSet(input))
        return readCollectorOutput(parser.value(input));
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
        u"input"_s, u"Reads a saved collector output instead of running the collector."_s,
        u"file"_s);
    const QCommandLineOption json(u"json"_s,
                                  u"Prints the collector output that was read, not the report."_s);
    parser.addOptions({locale, input, json});

    if (!parser.parse(arguments))
        return usage(parser.errorText());
    if (parser.isSet(u"help"_s)) {
        write(stdout, parser.helpText());
        return success;
    }
    if (parser.isSet(u"version"_s)) {
        write(stdout, QCoreApplication::applicationName() + u' ' +
                          QCoreApplication::applicationVersion() + u'\n');
        return success;
    }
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
            write(stdout, text.endsWith(u'\n') ? text : text + u'\n');
            return success;
        }
        const LocaleSources sources = LocaleSources::system();
        const MorvekLocale language = resolveLocale({.argument = chosen,
                                                     .environment = sources.environment(),
                                                     .saved = savedLocale(),
                                                     .system = sources.systemLocale()});
        write(stdout,
              Report::plainTextReport(parseCollectorOutput(text), appStringsFor(language)) + u'\n');
        return success;
    } catch (const std::exception& error) {
        write(stderr, QString::fromUtf8(error.what()) + u'\n');
        return loadFailed;
    }
}
