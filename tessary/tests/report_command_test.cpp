/*
 * Tests the report command-line program end to end by launching it as a child process and checking
 * its exit status, standard output and standard error. Every test goes through `report`, which
 * strips the locale variables from the environment, points the data folder at an empty temporary
 * folder unless a test gives one, and waits for the program to exit. Expected text comes from
 * `expectedReport`, which parses the same fixture and renders it with the chosen string table, so
 * tests compare against the library's own rendering. Status 0 means success, 1 a failed load or
 * save, and 2 a usage error.
 */
#include "l10n/app_strings.h"
#include "l10n/command_strings.h"
#include "logic/parser/collector_output.h"
#include "logic/parser/inventory_parser.h"
#include "logic/service/tessary_service.h"
#include "platform/this_computer.h"
#include "qt_printers.h"
#include "report/dates_in_words.h"
#include "report/openmetrics_report.h"
#include "report/plain_text_report.h"
#include "text/qt_text.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <clocale>
#include <cwchar>

using namespace Qt::StringLiterals;

namespace {

// Status and both output streams of one finished run, decoded as UTF-8 so translated text compares
// as characters.
struct ReportRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the installed-to-be command line program as a user would.
ReportRun report(const QStringList& arguments, const QString& locale = {},
                 const QString& dataDir = {}) {
    QProcess process;
    // Starts from the test's own environment, then removes every variable that could pick the
    // language, so only the `locale` argument and the system fallback below take part.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"MORVEK_LOCALE"_s);
    // Fixes the system locale to C with UTF-8, so an unknown language falls back to English, as
    // the `xx` case in the first test expects.
    environment.insert(u"LANG"_s, u"C.UTF-8"_s);
    environment.remove(u"LC_ALL"_s);
    environment.remove(u"LC_MESSAGES"_s);
    // An empty `locale` leaves MORVEK_LOCALE unset, which is how tests reach the saved setting and
    // the system fallback.
    if (!locale.isEmpty())
        environment.insert(u"MORVEK_LOCALE"_s, locale);
    // Never the real user's settings: an empty folder unless the test gives one.
    static const QTemporaryDir noSettings;
    // The static folder is made once per test binary and is shared by every call that passes no
    // `dataDir`.
    environment.insert(u"MORVEK_DATA_DIR"_s, dataDir.isEmpty() ? noSettings.path() : dataDir);
    process.setProcessEnvironment(environment);
    // The program path comes from a macro given at build time; arguments go in as a list, so no
    // shell splits or expands them.
    process.start(QStringLiteral(TESSARY_REPORT_PROGRAM), arguments);
    // A timeout is recorded as a test failure, but the helper still returns whatever status and
    // output exist.
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Adjacent string literals join the build-time data folder and the file name into one path.
const QString fixture = QStringLiteral(TESSARY_TEST_DATA_DIR "/windows_desktop.json");

// Reads, parses and renders the fixture, then adds the single newline the program prints after a
// report.
QString expectedReport(const AppStrings& strings) {
    return toQString(
        Report::plainTextReport(parseCollectorOutput(readCollectorOutput(fixture)), strings) +
        '\n');
}

TEST(ReportCommand, PrintsASavedCollectorOutputInTheChosenLanguage) {
    // The option says German while MORVEK_LOCALE says Japanese; a German report shows that the
    // option takes precedence.
    const ReportRun german = report({u"--input"_s, fixture, u"--locale"_s, u"de"_s}, u"ja"_s);
    EXPECT_EQ(german.exitCode, 0) << german.err.toStdString();
    EXPECT_EQ(german.out, expectedReport(AppStringsDe));

    // The environment decides without the option; then the system locale; then English.
    EXPECT_EQ(report({u"--input"_s, fixture}, u"ja_JP"_s).out, expectedReport(AppStringsJa));
    // `xx` matches no language, so the choice passes to the system locale, which `report` fixed to
    // C.UTF-8, and so to English.
    EXPECT_EQ(report({u"--input"_s, fixture}, u"xx"_s).out, expectedReport(AppStringsEn));
}

TEST(ReportCommand, UsesTheLanguageTheAppSavedWithoutTouchingItsSettings) {
    QTemporaryDir data;
    const QString settings = data.filePath(u"tessary/settings.json"_s);
    // The settings file lives in a `tessary` subfolder of the data folder; QFile does not create
    // folders, so mkpath makes it first.
    QDir().mkpath(data.filePath(u"tessary"_s));
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A second key sits beside the locale so that the byte comparison at the end would catch any
    // rewrite, even one that kept the locale.
    const QByteArray saved = "{\n  \"locale\": \"ko\",\n  \"themeMode\": 1\n}";
    file.write(saved);
    file.close();

    EXPECT_EQ(report({u"--input"_s, fixture}, {}, data.path()).out, expectedReport(AppStringsKo));
    // MORVEK_LOCALE beats the saved setting: French, not Korean.
    EXPECT_EQ(report({u"--input"_s, fixture}, u"fr"_s, data.path()).out,
              expectedReport(AppStringsFr));
    // The same QFile is reopened after close to read back the bytes the command saw.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved);

    // Nothing saved: nothing is created either.
    QTemporaryDir empty;
    // With an empty data folder the program must not create a settings file or its folder just by
    // running.
    EXPECT_EQ(report({u"--input"_s, fixture}, {}, empty.path()).exitCode, 0);
    EXPECT_TRUE(QDir(empty.path()).isEmpty());
}

TEST(ReportCommand, PrintsTheCollectorOutputThatWasRead) {
    QTemporaryDir folder;
    const QString saved = folder.filePath(u"saved.json"_s);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The leading three bytes are a UTF-8 byte order mark; the expected output shows the program
    // drops it and keeps the accented character intact.
    file.write("\xEF\xBB\xBF{\"os\":{\"caption\":\"\xC3\xA9\"}}");
    file.close();
    const ReportRun json = report({u"--json"_s, u"--input"_s, saved});
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_EQ(json.out, u"{\"os\":{\"caption\":\"é\"}}\n"_s);
}

TEST(ReportCommand, WritesEachFormAsAskedWithJsonAsAnAlias) {
    const ReportRun json = report({u"--format"_s, u"json"_s, u"--input"_s, fixture});
    EXPECT_EQ(json.exitCode, 0);
    // The expected JSON is the document exactly as read, plus a trailing newline only when it
    // lacks one.
    const QString read = QString::fromUtf8(readCollectorOutput(fixture));
    EXPECT_EQ(json.out, read.endsWith(u'\n') ? read : read + u'\n');
    // `--json` is checked as an alias by comparing with the `--format json` output, not with a
    // literal.
    EXPECT_EQ(report({u"--json"_s, u"--input"_s, fixture}).out, json.out);
    // The last form given wins, as with every option.
    EXPECT_EQ(report({u"--json"_s, u"--format=text"_s, u"--input"_s, fixture}, u"de"_s).out,
              expectedReport(AppStringsDe));
    // Metrics come from the collector's exact numbers, not the rounded rows.
    EXPECT_EQ(report({u"--format=openmetrics"_s, u"--input"_s, fixture}).out.toStdString(),
              Report::openMetricsReport(readMachineFacts(readCollectorOutput(fixture))));
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened yields an empty array, so a missing file compares equal to an
    // empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ReportCommand, ReplacesTheOutputFileOnlyWithAWholeReport) {
    QTemporaryDir folder;
    const QString saved = folder.filePath(u"report.txt"_s);
    QFile old(saved);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Longer than nothing the report could be mistaken for, so any tail left by a partial
    // overwrite would break the endsWith check.
    old.write("an older, longer report that must not survive in part\n");
    old.close();

    const ReportRun run = report({u"--input"_s, fixture, u"--output"_s, saved}, u"de"_s);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // With `--output` the report goes only to the file; standard output stays empty.
    EXPECT_TRUE(run.out.isEmpty());
    // Saved, the report begins with its header.
    const QString savedText = QString::fromUtf8(fileBytes(saved));
    EXPECT_TRUE(savedText.startsWith(u"Tessary 0.1.0\n"_s));
    // Saved, the header is followed by a blank line and then exactly the report standard output
    // would show.
    EXPECT_TRUE(savedText.endsWith(u"\n\n"_s + expectedReport(AppStringsDe)));
    // Only the target exists afterwards, so no temporary file is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"report.txt"_s});

    // `-` as the output means standard output, and there the report has no header.
    EXPECT_EQ(report({u"--input"_s, fixture, u"--output=-"_s}, u"de"_s).out,
              expectedReport(AppStringsDe));

    // A folder that is missing, or a folder where the file should be: status 1, nothing left.
    QDir(folder.path()).mkdir(u"taken"_s);
    // One target's parent folder is missing; the other is an existing folder. Both must fail with
    // status 1 and the English save-failure sentence as the message's start.
    for (const QString& target :
         {folder.filePath(u"missing/report.txt"_s), folder.filePath(u"taken"_s)}) {
        const ReportRun failed = report({u"--input"_s, fixture, u"--output"_s, target});
        EXPECT_EQ(failed.exitCode, 1) << target.toStdString();
        EXPECT_TRUE(failed.out.isEmpty());
        EXPECT_TRUE(failed.err.startsWith(u"tessary-report: "_s +
                                          toQString(AppStringsEn.saveFailed) + u": "_s))
            << failed.err.toStdString();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"report.txt"_s});
    // The folder that stood in the target's place is left empty, not filled with a report.
    EXPECT_TRUE(QDir(folder.filePath(u"taken"_s)).isEmpty());

    // An unreadable input writes nothing either.
    const QString empty = folder.filePath(u"empty.json"_s);
    // The temporary QFile creates a zero-length file and closes it when destroyed on the same
    // line.
    QFile(empty).open(QIODevice::WriteOnly);
    EXPECT_EQ(report({u"--input"_s, empty, u"--output"_s, saved}).exitCode, 1);
    // An input that fails to load must leave the earlier saved report byte for byte as it was.
    EXPECT_EQ(QString::fromUtf8(fileBytes(saved)), savedText);
}

TEST(ReportCommand, SavesJsonThatReadsBackAndReportsThatBeginWithAHeader) {
    QTemporaryDir folder;
    const QString json = folder.filePath(u"saved.json"_s);
    // JSON saved with `--output` carries a header and must still load as input, giving the same
    // German report.
    ASSERT_EQ(report({u"--input"_s, fixture, u"--format=json"_s, u"--output"_s, json}).exitCode, 0);
    EXPECT_EQ(report({u"--input"_s, json}, u"de"_s).out, expectedReport(AppStringsDe));
    // Saved again, it keeps the header it has: one, the first.
    const QString again = folder.filePath(u"again.json"_s);
    ASSERT_EQ(report({u"--input"_s, json, u"--json"_s, u"--output"_s, again}).exitCode, 0);
    // Byte equality shows that a second save neither adds a second header nor changes the first.
    EXPECT_EQ(fileBytes(again), fileBytes(json));
    EXPECT_TRUE(fileBytes(json).startsWith("{\"report\":{\"program\":\"Tessary 0.1.0\""));

    const QString text = folder.filePath(u"saved.txt"_s);
    // A report saved from a JSON input with a header still begins with the program's header line.
    ASSERT_EQ(report({u"--input"_s, json, u"--output"_s, text}, u"de"_s).exitCode, 0);
    EXPECT_TRUE(QString::fromUtf8(fileBytes(text)).startsWith(u"Tessary 0.1.0\n"_s));
    EXPECT_TRUE(QString::fromUtf8(fileBytes(text)).endsWith(expectedReport(AppStringsDe)));
}

// A saved output read back on another machine: the report's header tells the time and computer
// the output's own header tells, never this machine's; an output without a header gets neither.
TEST(ReportCommand, HeaderOfASavedOutputTellsItsOwnMachineAndTime) {
    QTemporaryDir folder;
    QByteArray saved = readCollectorOutput(fixture).c_str();
    // Inserting at index 1, just after the opening brace, makes the header object the document's
    // first member.
    saved.insert(1, R"("report":{"program":"Tessary 0.1.0","savedAt":"2026-03-04T05:06:07Z",)"
                    R"("computer":"support-pc-42"},)");
    const QString savedPath = folder.filePath(u"support-pc-42.json"_s);
    QFile file(savedPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(saved);
    file.close();
    // Formats the saved time with the same calls and English strings the program uses, converted
    // to local time, so the check holds in any time zone.
    const QString when =
        toQString(dateTimeInWords(AppStringsEn, localDateTime(1772600767))); // 2026-03-04 05:06:07
    // This machine's name, to check that it never appears in a report made from another machine's
    // saved output.
    const QString here = toQString(computerName());
    const QString out = folder.filePath(u"out"_s);
    // Each case lists text that must appear and text that must not; the fixture has no header, so
    // its reports get neither a saved time nor a computer.
    const struct {
        QString input;
        const char* format;
        QStringList present;
        QStringList absent;
    } cases[] = {
        {savedPath,
         "text",
         {u"Tessary 0.1.0\nSaved: "_s + when + u"\nComputer: support-pc-42\n\nSystem\n"_s},
         {}},
        {savedPath, "html", {u"Saved: "_s + when, u"Computer: support-pc-42"_s}, {}},
        {fixture, "text", {u"Tessary 0.1.0\n\nSystem\n"_s}, {u"Saved"_s, u"Computer"_s}},
        {fixture, "html", {u"<h1>Tessary 0.1.0</h1>"_s}, {u"Saved"_s, u"Computer"_s}},
        {fixture, "json", {u"{\"report\":{\"program\":\"Tessary 0.1.0\"},"_s}, {}},
    };
    // Every case writes to the same `out` path, so each run replaces the last one's file.
    for (const auto& c : cases) {
        const QString what = c.input + u' ' + QString::fromLatin1(c.format);
        // English is forced so the `Saved` and `Computer` labels the cases look for are the ones
        // printed.
        ASSERT_EQ(report({u"--input"_s, c.input, u"--format"_s, QString::fromLatin1(c.format),
                          u"--output"_s, out},
                         u"en"_s)
                      .exitCode,
                  0)
            << what.toStdString();
        const QString written = QString::fromUtf8(fileBytes(out));
        for (const QString& text : c.present)
            EXPECT_TRUE(written.contains(text)) << what.toStdString() << "\n"
                                                << written.toStdString();
        for (const QString& text : c.absent)
            EXPECT_FALSE(written.contains(text)) << what.toStdString();
        // Skipped when the name is empty or equals the saved name, since either would make the
        // check meaningless.
        if (!here.isEmpty() && here != u"support-pc-42"_s) {
            EXPECT_FALSE(written.contains(here)) << what.toStdString();
        }
    }
}

// A copy of the fixture with one disk swapped for another and the firmware updated.
QString changedFixture(const QTemporaryDir& folder) {
    // Both replacements apply to every occurrence; the quotes around the firmware value keep it
    // from matching inside other numbers.
    QByteArray text = readCollectorOutput(fixture).c_str();
    text.replace("ST2000DM008-2FR102", "WDC WD40EFRX").replace("\"2803\"", "\"3002\"");
    const QString path = folder.filePath(u"changed.json"_s);
    QFile file(path);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return from the function and this
    // one must return a path.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    // The QFile closes on return, so the bytes are on disk before the caller uses the path.
    return path;
}

TEST(ReportCommand, ComparesTwoSavedOutputs) {
    QTemporaryDir folder;
    const QString changed = changedFixture(folder);
    const ReportRun differ = report({u"--compare"_s, fixture, changed}, u"en"_s);
    EXPECT_EQ(differ.exitCode, 0) << differ.err.toStdString();
    // A changed value shows the new value then the old; in a section, an added item is listed
    // before a removed one.
    EXPECT_EQ(differ.out, u"Differences from the first file to the second\n"
                          "  BIOS\n"
                          "    BIOS version: 3002 (was: 2803)\n"
                          "  Storage\n"
                          "    WDC WD40EFRX: 2.0 TB (added)\n"
                          "    ST2000DM008-2FR102: 2.0 TB (removed)\n"_s);
    // Comparing a file with itself prints only the no-differences sentence, here in Japanese.
    const ReportRun same = report({u"--compare"_s, fixture, fixture}, u"ja"_s);
    EXPECT_EQ(same.exitCode, 0);
    EXPECT_EQ(same.out, QString::fromUtf8(AppStringsJa.noDifferences) + u'\n');

    // An unreadable second file ends with status 1 and nothing on standard output.
    const ReportRun unreadable =
        report({u"--compare"_s, fixture, folder.filePath(u"missing.json"_s)});
    EXPECT_EQ(unreadable.exitCode, 1);
    EXPECT_TRUE(unreadable.out.isEmpty());
    // One file, three files, files mixed with `--input`, and a non-text format are all usage
    // errors with status 2.
    for (const QStringList& arguments :
         {QStringList{u"--compare"_s, fixture},
          QStringList{u"--compare"_s, fixture, fixture, fixture},
          QStringList{u"--compare"_s, u"--input"_s, fixture, fixture, fixture},
          QStringList{u"--compare"_s, u"--format=html"_s, fixture, fixture}})
        EXPECT_EQ(report(arguments).exitCode, 2) << arguments.join(u' ').toStdString();
}

TEST(ReportCommand, TellsWhatChangedOnThisMachineSinceTheLastLook) {
    QTemporaryDir data;
    // With an empty data folder there is no earlier state, so the first run reports no changes and
    // records this machine in the history.
    const ReportRun first = report({u"--changes"_s}, u"en"_s, data.path());
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.startsWith(u"No changes since "_s)) << first.out.toStdString();

    // The history now holds this machine as the command read it; make its state older and
    // different by one disk that is gone since.
    const QString historyPath = data.filePath(u"tessary/history.json"_s);
    QFile history(historyPath);
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    auto document = nlohmann::json::parse(history.readAll().toStdString());
    history.close();
    // One run must leave exactly one entry.
    ASSERT_EQ(document["entries"].size(), 1u);
    // The collector document is stored as a JSON string inside the entry, so it is parsed, edited
    // and dumped back into a string.
    auto machine = nlohmann::json::parse(document["entries"][0]["collector"].get<std::string>());
    // 500107862016 bytes divided by 10^9 is about 500.107, which the report rounds to 500.1 GB in
    // the expected line below.
    machine["disks"].push_back({{"model", "Old HDD"}, {"size", 500107862016}});
    document["entries"][0]["collector"] = machine.dump();
    // Both timestamps are set to a fixed value, so the entry no longer carries the time of the
    // first run.
    document["entries"][0]["firstSeen"] = 1796288700;
    document["entries"][0]["lastSeen"] = 1796288700;
    ASSERT_TRUE(history.open(QIODevice::WriteOnly | QIODevice::Truncate));
    history.write(QByteArray::fromStdString(document.dump()));
    history.close();

    // The second run collects this machine again; the disk added to the stored state is missing
    // now, so it shows as removed.
    const ReportRun changes = report({u"--changes"_s}, u"en"_s, data.path());
    EXPECT_EQ(changes.exitCode, 0) << changes.err.toStdString();
    EXPECT_TRUE(changes.out.startsWith(u"Changes since "_s)) << changes.out.toStdString();
    EXPECT_TRUE(changes.out.endsWith(u"\n  Storage\n    Old HDD: 500.1 GB (removed)\n"_s))
        << changes.out.toStdString();
    // The report of this machine ends with the same changes.
    const ReportRun full = report({}, u"en"_s, data.path());
    EXPECT_TRUE(full.out.endsWith(u"\n\n"_s + changes.out)) << full.out.toStdString();

    // `--changes` reads this machine, so it cannot be combined with an input file: status 2.
    EXPECT_EQ(report({u"--changes"_s, u"--input"_s, fixture}).exitCode, 2);
}

TEST(ReportCommand, RunsThisMachinesCollectorByDefault) {
    // With no input the program runs this machine's collector.
    const ReportRun run = report({}, u"en"_s);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(u"System\n  Operating system: "_s)) << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith(u'\n'));
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

// A failed load is told as the window tells it: the sentence in the interface language on one
// line, the technical text on the next.
TEST(ReportCommand, FailsWithTheWindowsSentenceThenTheTechnicalTextAndStatusOne) {
    // Cases cover an empty file, a missing file, a JSON list in place of an object, and a missing
    // file in a comparison, each checked in another language.
    QTemporaryDir folder;
    const QString empty = folder.filePath(u"empty.json"_s);
    QFile(empty).open(QIODevice::WriteOnly);
    const QString list = folder.filePath(u"list.json"_s);
    QFile listFile(list);
    ASSERT_TRUE(listFile.open(QIODevice::WriteOnly));
    listFile.write("[]");
    listFile.close();
    const QString missing = folder.filePath(u"missing.json"_s);
    const struct {
        QStringList arguments;
        const AppStrings& strings;
        QString technical;
    } cases[] = {
        {{u"--input"_s, empty, u"--locale"_s, u"ja"_s},
         AppStringsJa,
         u"unreadable collector output: syntax error"_s},
        {{u"--input"_s, empty}, AppStringsEn, u"unreadable collector output: syntax error"_s},
        {{u"--input"_s, missing, u"--locale"_s, u"de"_s},
         AppStringsDe,
         u"could not read \""_s + missing + u"\": No such file or directory"_s},
        {{u"--input"_s, list, u"--locale"_s, u"ko"_s},
         AppStringsKo,
         u"the collector output is a list, not an object"_s},
        {{u"--compare"_s, fixture, missing, u"--locale"_s, u"zh"_s},
         AppStringsZh,
         u"could not read \""_s + missing + u"\""_s},
    };
    for (const auto& c : cases) {
        const std::string what = c.arguments.join(u' ').toStdString();
        const ReportRun run = report(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << what;
        EXPECT_TRUE(run.out.isEmpty()) << what;
        // A two-line message ending in a newline splits into three parts, the last one empty.
        const QStringList lines = run.err.split(u'\n');
        ASSERT_EQ(lines.size(), 3) << what << ": " << run.err.toStdString();
        EXPECT_EQ(lines[0], u"tessary-report: "_s + toQString(c.strings.failedUnreadable)) << what;
        // A prefix check, because the technical text may go on with the system's reason.
        EXPECT_TRUE(lines[1].startsWith(u"tessary-report: "_s + c.technical))
            << what << ": " << lines[1].toStdString();
    }
}

// Every query failed: a document of empty members describes no machine, and an empty report would
// pass for one. The command fails with the window's sentence in the report's language.
TEST(ReportCommand, FailsInTheReportsLanguageWhenTheCollectorFoundNothing) {
    QTemporaryDir folder;
    const QString nothing = folder.filePath(u"nothing.json"_s);
    QFile file(nothing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Every member present but empty: readable JSON that describes no machine.
    file.write(R"({"os":{"caption":"","build":""},"cpu":{},"disks":[],"volumes":[]})");
    file.close();
    const struct {
        QStringList arguments;
        const AppStrings& strings;
    } cases[] = {
        {{u"--input"_s, nothing, u"--locale"_s, u"ja"_s}, AppStringsJa},
        {{u"--input"_s, nothing, u"--format=html"_s, u"--locale"_s, u"ru"_s}, AppStringsRu},
        {{u"--input"_s, nothing, u"--format=openmetrics"_s}, AppStringsEn},
        {{u"--input"_s, nothing, u"--output"_s, folder.filePath(u"report.txt"_s)}, AppStringsEn},
        {{u"--compare"_s, fixture, nothing, u"--locale"_s, u"de"_s}, AppStringsDe},
    };
    for (const auto& c : cases) {
        const ReportRun run = report(c.arguments);
        const std::string what = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(run.exitCode, 1) << what;
        EXPECT_TRUE(run.out.isEmpty()) << what;
        // The localized sentence first, then the technical line, which stays in English in every
        // case.
        EXPECT_EQ(run.err, u"tessary-report: "_s + QString::fromUtf8(c.strings.failedNothingFound) +
                               u"\ntessary-report: the collector found nothing on this PC\n"_s)
            << what;
    }
    // The `--output` case must not create the file at all.
    EXPECT_FALSE(QFile::exists(folder.filePath(u"report.txt"_s)));

    // The document as read stays on show, for a look at what the collector wrote.
    const ReportRun json = report({u"--input"_s, nothing, u"--json"_s});
    EXPECT_EQ(json.exitCode, 0) << json.err.toStdString();
    EXPECT_TRUE(json.out.startsWith(u"{\"os\""_s)) << json.out.toStdString();
}

TEST(ReportCommand, RejectsUsageErrorsWithStatusTwo) {
    for (const QStringList& arguments :
         {QStringList{u"--locale"_s, u"xx"_s}, QStringList{u"--bogus"_s}, QStringList{u"extra"_s},
          QStringList{u"--input"_s}}) {
        const ReportRun run = report(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(run.err.isEmpty());
    }
}

// Options are read as command-line tools usually read them, with the same usage texts.
TEST(ReportCommand, ReadsOptionsTheUsualWay) {
    const struct {
        QStringList arguments;
        int exitCode;
        QString err;
    } cases[] = {
        {{u"--locale=de"_s, u"--input"_s, fixture}, 0, {}},
        {{u"--input"_s, fixture, u"--locale"_s, u"xx"_s, u"--locale"_s, u"de"_s}, 0, {}},
        {{u"--"_s, u"--input"_s}, 2, u"unexpected argument \"--input\""_s},
        {{u"--json=yes"_s}, 2, u"Unexpected value after '--json'."_s},
        {{u"-xy"_s}, 2, u"Unknown options: x, y."_s},
        {{u"--bogus"_s, u"--input"_s}, 2, u"Missing value after '--input'."_s},
        {{u"-"_s}, 2, u"unexpected argument \"-\""_s},
        {{u"--format"_s, u"pdf"_s},
         2,
         u"unknown format \"pdf\"; use one of text, json, html, openmetrics"_s},
        {{u"--output"_s}, 2, u"Missing value after '--output'."_s},
    };
    // Every success case picks German; on failure standard output is empty and standard error is
    // the prefixed message plus the help hint.
    for (const auto& c : cases) {
        const ReportRun run = report(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
        const QString usage = u"tessary-report: "_s + c.err + u"\nTry --help for the options.\n"_s;
        EXPECT_EQ(run.out, c.exitCode == 0 ? expectedReport(AppStringsDe) : QString());
        EXPECT_EQ(run.err, c.exitCode == 0 ? QString() : usage);
    }
    // `-hv` expands to two short options, and help is what gets printed.
    EXPECT_EQ(report({u"-hv"_s}).out, report({u"--help"_s}).out);
}

TEST(ReportCommand, AnswersHelpAndVersion) {
    const ReportRun version = report({u"--version"_s});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, u"tessary-report 0.1.0\n"_s);
    const ReportRun help = report({u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    // Help must name every option the tests use.
    for (const QString& option :
         {u"--locale"_s, u"--input"_s, u"--json"_s, u"--format"_s, u"--output"_s})
        EXPECT_TRUE(help.out.contains(option)) << option.toStdString();
}

// Columns `line` takes on a terminal, as the C library measures them.
int terminalColumns(const QString& line) {
    const std::wstring wide = line.toStdWString();
    // wcswidth counts display columns under the current LC_CTYPE, which the test below sets to
    // UTF-8.
    return wcswidth(wide.c_str(), wide.size());
}

// The help in the interface language, English where none is chosen or the language is unknown;
// every line fits in 79 columns, a Chinese, Japanese or Korean character taking two.
TEST(ReportCommand, AnswersHelpInTheInterfaceLanguageWithinTheTerminalsWidth) {
    // wcswidth gives Chinese, Japanese and Korean characters two columns only under a UTF-8
    // LC_CTYPE; setlocale returns null when that locale is unavailable.
    ASSERT_TRUE(std::setlocale(LC_CTYPE, "C.UTF-8"));
    const struct {
        QStringList arguments;
        QString locale;
        const CommandStrings& strings;
    } cases[] = {
        {{u"--help"_s}, {}, CommandStringsEn},
        {{u"--help"_s, u"--locale"_s, u"xx"_s}, {}, CommandStringsEn},
        {{u"--help"_s}, u"ja"_s, CommandStringsJa},
        {{u"-h"_s, u"--locale=zh"_s}, {}, CommandStringsZh},
        {{u"--help"_s}, u"ko"_s, CommandStringsKo},
        {{u"--help"_s}, u"ru"_s, CommandStringsRu},
        {{u"--help"_s}, u"de"_s, CommandStringsDe},
    };
    for (const auto& c : cases) {
        const std::string what = (c.arguments.join(u' ') + u' ' + c.locale).toStdString();
        const ReportRun help = report(c.arguments, c.locale);
        EXPECT_EQ(help.exitCode, 0) << what;
        // Help begins with the translated usage word and a synopsis whose options placeholder is
        // also translated.
        EXPECT_TRUE(help.out.startsWith(toQString(c.strings.usage) + u"\n  tessary-report ["_s +
                                        toQString(c.strings.optionsWord) + u"]\n"_s))
            << what << "\n"
            << help.out.toStdString();
        EXPECT_TRUE(help.out.contains(u"\n"_s + toQString(c.strings.optionsTitle) + u"\n"_s))
            << what;
        EXPECT_TRUE(help.out.contains(u"--help"_s)) << what;
        // Each line, the empty last one included, must fit 79 terminal columns.
        for (const QString& line : help.out.split(u'\n'))
            EXPECT_LE(terminalColumns(line), 79) << what << ": " << line.toStdString();
    }
}

} // namespace
