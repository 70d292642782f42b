#include "l10n/app_strings.h"
#include "logic/parser/collector_output.h"
#include "logic/service/tessary_service.h"
#include "qt_printers.h"
#include "report/plain_text_report.h"
#include "text/qt_text.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ReportRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the installed-to-be command line program as a user would.
ReportRun report(const QStringList& arguments, const QString& locale = {},
                 const QString& dataDir = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"MORVEK_LOCALE"_s);
    environment.insert(u"LANG"_s, u"C.UTF-8"_s);
    environment.remove(u"LC_ALL"_s);
    environment.remove(u"LC_MESSAGES"_s);
    if (!locale.isEmpty())
        environment.insert(u"MORVEK_LOCALE"_s, locale);
    // Never the real user's settings: an empty folder unless the test gives one.
    static const QTemporaryDir noSettings;
    environment.insert(u"MORVEK_DATA_DIR"_s, dataDir.isEmpty() ? noSettings.path() : dataDir);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESSARY_REPORT_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

const QString fixture = QStringLiteral(TESSARY_TEST_DATA_DIR "/windows_desktop.json");

QString expectedReport(const AppStrings& strings) {
    return toQString(
        Report::plainTextReport(parseCollectorOutput(readCollectorOutput(fixture)), strings) +
        '\n');
}

TEST(ReportCommand, PrintsASavedCollectorOutputInTheChosenLanguage) {
    const ReportRun german = report({u"--input"_s, fixture, u"--locale"_s, u"de"_s}, u"ja"_s);
    EXPECT_EQ(german.exitCode, 0) << german.err.toStdString();
    EXPECT_EQ(german.out, expectedReport(AppStringsDe));

    // The environment decides without the option; then the system locale; then English.
    EXPECT_EQ(report({u"--input"_s, fixture}, u"ja_JP"_s).out, expectedReport(AppStringsJa));
    EXPECT_EQ(report({u"--input"_s, fixture}, u"xx"_s).out, expectedReport(AppStringsEn));
}

TEST(ReportCommand, UsesTheLanguageTheAppSavedWithoutTouchingItsSettings) {
    QTemporaryDir data;
    const QString settings = data.filePath(u"tessary/settings.json"_s);
    QDir().mkpath(data.filePath(u"tessary"_s));
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray saved = "{\n  \"locale\": \"ko\",\n  \"themeMode\": 1\n}";
    file.write(saved);
    file.close();

    EXPECT_EQ(report({u"--input"_s, fixture}, {}, data.path()).out, expectedReport(AppStringsKo));
    EXPECT_EQ(report({u"--input"_s, fixture}, u"fr"_s, data.path()).out,
              expectedReport(AppStringsFr));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved);

    // Nothing saved: nothing is created either.
    QTemporaryDir empty;
    EXPECT_EQ(report({u"--input"_s, fixture}, {}, empty.path()).exitCode, 0);
    EXPECT_TRUE(QDir(empty.path()).isEmpty());
}

TEST(ReportCommand, PrintsTheCollectorOutputThatWasRead) {
    QTemporaryDir folder;
    const QString saved = folder.filePath(u"saved.json"_s);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBF{\"os\":{\"caption\":\"\xC3\xA9\"}}");
    file.close();
    const ReportRun json = report({u"--json"_s, u"--input"_s, saved});
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_EQ(json.out, u"{\"os\":{\"caption\":\"é\"}}\n"_s);
}

TEST(ReportCommand, RunsThisMachinesCollectorByDefault) {
    const ReportRun run = report({}, u"en"_s);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(u"System\n  Operating system: "_s)) << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith(u'\n'));
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

TEST(ReportCommand, FailsWithTheLoadsTextAndStatusOne) {
    QTemporaryDir folder;
    const QString empty = folder.filePath(u"empty.json"_s);
    QFile(empty).open(QIODevice::WriteOnly);
    const ReportRun unreadable = report({u"--input"_s, empty});
    EXPECT_EQ(unreadable.exitCode, 1);
    EXPECT_TRUE(unreadable.out.isEmpty());
    EXPECT_TRUE(
        unreadable.err.startsWith(u"tessary-report: unreadable collector output: syntax error"_s))
        << unreadable.err.toStdString();

    const ReportRun missing = report({u"--input"_s, folder.filePath(u"missing.json"_s)});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.startsWith(u"tessary-report: could not read"_s))
        << missing.err.toStdString();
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
    };
    for (const auto& c : cases) {
        const ReportRun run = report(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
        const QString usage = u"tessary-report: "_s + c.err + u"\nTry --help for the options.\n"_s;
        EXPECT_EQ(run.out, c.exitCode == 0 ? expectedReport(AppStringsDe) : QString());
        EXPECT_EQ(run.err, c.exitCode == 0 ? QString() : usage);
    }
    EXPECT_EQ(report({u"-hv"_s}).out, report({u"--help"_s}).out);
}

TEST(ReportCommand, AnswersHelpAndVersion) {
    const ReportRun version = report({u"--version"_s});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, u"tessary-report 0.1.0\n"_s);
    const ReportRun help = report({u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    for (const QString& option : {u"--locale"_s, u"--input"_s, u"--json"_s})
        EXPECT_TRUE(help.out.contains(option)) << option.toStdString();
    // The options' descriptions are wrapped beside the column of their names.
    for (const QString& line : help.out.split(u'\n'))
        EXPECT_TRUE(!line.startsWith(u"  ") || line.size() <= 79) << line.toStdString();
}

} // namespace
