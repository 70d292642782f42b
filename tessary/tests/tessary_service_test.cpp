/*
 * Tests TessaryService::read and ScriptCollector by running shell scripts under /bin/sh -e in a
 * temporary folder, and checking what the read yields or throws: output wins over exit codes, each
 * run gets its own folder that is removed, planted links and output that is not a regular file are
 * refused, UTF-8 is decoded leniently, and errors keep a fixed text. Other tests start the Windows
 * command line through a fake powershell on the search path, and drop a collector mid-run. The
 * last two tests call decodeCollectorOutput and parseCollectorOutput directly.
 */
#include "async/await_future.h"
#include "logic/models/tessary_exception.h"
#include "logic/parser/collector_output.h"
#include "logic/parser/inventory_parser.h"
#include "logic/service/tessary_service.h"
#include "qt_printers.h"
#include "shell_collector.h"
#include "text/qt_text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QByteArray validJson = R"({"os":{"caption":"Fake OS"},"disks":[{"model":"D","size":1000}]})";

class TessaryServiceTest : public ::testing::Test {
protected:
    // A collector that runs `body` under /bin/sh -e with $0 the script and $1 the output path.
    std::shared_ptr<const Collector> fakeCollector(const std::string& body) {
        // The script text stays in _script, since shellCollector keeps only a view of it.
        return std::make_shared<ScriptCollector>(fakeDescriptor(body));
    }

    CollectorDescriptor fakeDescriptor(const std::string& body) {
        _script = "#!/bin/sh\nout=\"$1\"\n" + body + "\n";
        // The leading -e makes the shell stop at the first failing command.
        return shellCollector(_script, folder.path(), {u"-e"_s});
    }

    // Loads with `collector` and returns the failure's text, or "no failure".
    static std::string failureOf(const std::shared_ptr<const Collector>& collector) {
        // waitForFinished rethrows the read's exception; any std::exception is turned into its
        // text.
        try {
            awaitFuture(TessaryService(collector).read(), 30s).waitForFinished();
            return "no failure";
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    // First row of the first section, the os caption in these documents.
    static QString firstValue(const std::shared_ptr<const Collector>& collector) {
        const Tessary inventory =
            awaitFuture(TessaryService(collector).read(), 30s).result().inventory;
        return toQString(inventory.sections().at(0).rows.at(0).value);
    }

    QTemporaryDir folder;

private:
    std::string _script;
};

// The file is written and then the script exits 1; the written document still wins.
TEST_F(TessaryServiceTest, AcceptsAWrittenFileWhateverTheExitCode) {
    const auto collector =
        fakeCollector("printf '%s' '" + validJson.toStdString() + "' > \"$out\"\nexit 1");
    EXPECT_EQ(firstValue(collector), u"Fake OS"_s);
}

// With no output file, the exit code only shapes the message; even 0 fails.
TEST_F(TessaryServiceTest, FailsWithTheExitCodeWhenNothingWasWritten) {
    EXPECT_EQ(failureOf(fakeCollector("exit 0")), "the collector exited with 0 and wrote nothing");
    EXPECT_EQ(failureOf(fakeCollector("exit 3")), "the collector exited with 3 and wrote nothing");
}

// Each run has a folder of its own, so two copies of the program never read each other's output
// (or none), and nothing is left behind.
TEST_F(TessaryServiceTest, RunsAtTheSameTimeEachReadTheirOwnOutputAndLeaveNothing) {
    // Each run writes its own output path as the caption, so six different captions prove six
    // separate paths, all in run folders under the test folder.
    const auto collector = fakeCollector(R"(sleep 0.2
printf '{"os":{"caption":"%s"}}' "$1" > "$1")");
    std::vector<QFuture<InventoryReading>> loads;
    for (int run = 0; run < 6; ++run)
        loads.push_back(TessaryService(collector).read());
    QStringList outputs;
    for (const auto& load : loads)
        outputs << toQString(
            awaitFuture(load, 30s).result().inventory.sections().at(0).rows.at(0).value);
    outputs.removeDuplicates();
    EXPECT_EQ(outputs.size(), 6) << outputs.join(u' ').toStdString();
    for (const QString& output : outputs)
        EXPECT_TRUE(output.startsWith(folder.path() + u"/morvek_tessary-"_s))
            << output.toStdString();
    // Hidden entries are listed too, so no leftover file or folder of any run can hide.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
}

// A link planted at a name the collector files once had is never written through.
TEST_F(TessaryServiceTest, NeverWritesThroughAPlantedLink) {
    // The links at collector.sh and collector.json point at "victim"; if the service wrote through
    // either, "keep" would be overwritten.
    const QString victim = folder.filePath(u"victim"_s);
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep");
    file.close();
    for (const QString& name : {u"collector.sh"_s, u"collector.json"_s})
        ASSERT_TRUE(QFile::link(victim, folder.filePath(name)));
    EXPECT_EQ(firstValue(fakeCollector(R"(printf '{"os":{"caption":"ok"}}' > "$1")")), u"ok"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep");
}

// Output that is not a regular file fails at once instead of blocking (a FIFO without a writer)
// or never ending (a device).
TEST_F(TessaryServiceTest, RefusesOutputThatIsNotARegularFile) {
    // A FIFO, a link to a device and a folder; each must fail with a text starting `could not read
    // "` instead of hanging or reading forever. rfind(x, 0) == 0 is a starts-with test.
    for (const char* body : {R"(mkfifo "$1")", R"(ln -s /dev/zero "$1")", R"(mkdir "$1")"}) {
        const std::string failure = failureOf(fakeCollector(body));
        EXPECT_EQ(failure.rfind("could not read \"", 0), 0u) << body << ": " << failure;
        EXPECT_NE(failure.find("not a regular file"), std::string::npos) << failure;
    }
}

TEST_F(TessaryServiceTest, DecodesByteOrderMarkAndMalformedUtf8) {
    // The file starts with the UTF-8 byte order mark, which must not reach the parser.
    EXPECT_EQ(firstValue(fakeCollector(R"(printf '\357\273\277{"os":{"caption":"A"}}' > "$out")")),
              u"A"_s);
    // A lone continuation byte and a truncated sequence each become U+FFFD.
    EXPECT_EQ(firstValue(fakeCollector(R"(printf '{"os":{"caption":"a\200b\342\202"}}' > "$out")")),
              u"a\uFFFDb\uFFFD"_s);
}

TEST_F(TessaryServiceTest, ReportsUnreadableOutputWithTheDecodersDescription) {
    // An empty file, a lone byte order mark and a truncated document all decode to invalid JSON
    // and must give the syntax error text with no line position.
    for (const char* body :
         {": > \"$out\"", R"(printf '\357\273\277' > "$out")", R"(printf '{"os":' > "$out")"}) {
        const std::string failure = failureOf(fakeCollector(body));
        EXPECT_EQ(failure.rfind("unreadable collector output: syntax error", 0), 0u) << failure;
        EXPECT_EQ(failure.find("line"), std::string::npos) << failure;
    }
}

TEST_F(TessaryServiceTest, PassesTypeErrorsThroughUnchanged) {
    const auto collector = fakeCollector(R"(printf '{"disks":{}}' > "$out")");
    EXPECT_THROW(awaitFuture(TessaryService(collector).read(), 30s).waitForFinished(),
                 SpecsTypeError);
    // The parser's type error passes out unwrapped, with its own text.
    EXPECT_EQ(failureOf(collector), "\"disks\" is an object, not a list");
}

TEST_F(TessaryServiceTest, ClosesInputAndDiscardsOutputStreams) {
    // Reading standard input ends at once, and a collector that writes a lot to its output
    // streams does not stall.
    const auto collector = fakeCollector(R"sh(cat > "$out.in"
head -c 4000000 /dev/zero
head -c 4000000 /dev/zero >&2
printf '{"os":{"caption":"%s"}}' "$(wc -c < "$out.in")" > "$out")sh");
    EXPECT_EQ(firstValue(collector), u"0"_s);
}

TEST_F(TessaryServiceTest, WaitsForTheCollectorWithoutBlockingTheCaller) {
    const QString go = folder.filePath(u"go"_s);
    const auto collector =
        fakeCollector("while [ ! -e '" + go.toStdString() + "' ]; do sleep 0.01; done\nprintf '" +
                      validJson.toStdString() + "' > \"$out\"");
    // read returns while the script still polls for "go", so the future is unfinished until the
    // file appears.
    const QFuture<InventoryReading> load = TessaryService(collector).read();
    EXPECT_FALSE(load.isFinished());
    QFile(go).open(QIODevice::WriteOnly);
    EXPECT_EQ(awaitFuture(load, 30s).result().inventory.sections().size(), 2u);
}

// The script copies its own file ($0); the copy is deleted before each load so a stale one cannot
// pass the check.
TEST_F(TessaryServiceTest, WritesTheScriptByteForByteOnEveryLoad) {
    const CollectorDescriptor descriptor =
        fakeDescriptor("cp \"$0\" \"" + folder.filePath(u"copy"_s).toStdString() + "\"\nprintf '" +
                       validJson.toStdString() + "' > \"$out\"");
    for (int load = 0; load < 2; ++load) {
        QFile::remove(folder.filePath(u"copy"_s));
        awaitFuture(TessaryService(std::make_shared<ScriptCollector>(descriptor)).read(), 30s)
            .waitForFinished();
        QFile copy(folder.filePath(u"copy"_s));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll().toStdString(), std::string(descriptor.script));
    }
}

TEST_F(TessaryServiceTest, FailsWhenTheCollectorCannotBeStartedOrWritten) {
    auto missingProgram = fakeDescriptor("exit 0");
    const QString missing = folder.filePath(u"no-such-shell"_s);
    // A program path that does not exist; the failure names it in quotes and adds the runner's
    // reason after.
    missingProgram.program = [missing] { return missing; };
    // The program's name, then the runner's reason, once.
    const std::string notStarted = failureOf(std::make_shared<ScriptCollector>(missingProgram));
    const std::string named = "\"" + missing.toStdString() + "\": ";
    EXPECT_EQ(notStarted.rfind(named, 0), 0u) << notStarted;
    EXPECT_GT(notStarted.size(), named.size()) << notStarted;

    auto missingFolder = fakeDescriptor("exit 0");
    // A run folder that does not exist makes writing the script fail, with the system's error
    // text.
    missingFolder.folder = [path = folder.filePath(u"missing"_s)] { return path; };
    const std::string failure = failureOf(std::make_shared<ScriptCollector>(missingFolder));
    EXPECT_EQ(failure.rfind("could not write", 0), 0u) << failure;
    EXPECT_NE(failure.find("No such file or directory"), std::string::npos) << failure;
}

// The Windows collector's command line, run through a stand-in powershell on the search path.
TEST_F(TessaryServiceTest, PassesEveryWindowsArgumentWhole) {
    const QString bin = folder.filePath(u"bin"_s);
    const QString spaced = folder.filePath(u"User Name With Spaces/Temp"_s);
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(spaced));
    QFile fake(bin + u"/powershell"_s);
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    // The fake writes each argument on its own line, copies $5 (the script) and writes $# into $6
    // (the output), so the caption is the argument count.
    fake.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n"
               "cp \"$5\" \"$0.script\"\n"
               "printf '{\"os\":{\"caption\":\"%s\"}}' \"$#\" > \"$6\"\n");
    fake.close();
    fake.setPermissions(fake.permissions() | QFileDevice::ExeOwner);

    const QByteArray path = qgetenv("PATH");
    // The fake's folder is put first on the search path just for this read, then the old path is
    // restored.
    qputenv("PATH", bin.toLocal8Bit() + ':' + path);
    auto collector = windowsCollector();
    collector.folder = [spaced] { return spaced; };
    const QString argumentCount = firstValue(std::make_shared<ScriptCollector>(collector));
    qputenv("PATH", path);

    EXPECT_EQ(argumentCount, u"6"_s);
    QFile arguments(bin + u"/powershell.args"_s);
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    const QStringList received = QString::fromUtf8(arguments.readAll()).split(u'\n');
    // Six arguments plus the empty piece after the last newline.
    ASSERT_EQ(received.size(), 7) << received.join(u'|').toStdString();
    EXPECT_EQ(received.mid(0, 4),
              (QStringList{u"-NoProfile"_s, u"-ExecutionPolicy"_s, u"Bypass"_s, u"-File"_s}));
    // Both files lie in the run's own folder, which is under the folder with spaces.
    const QString runFolder = QFileInfo(received[4]).path();
    EXPECT_TRUE(runFolder.startsWith(spaced + u"/morvek_tessary-"_s)) << runFolder.toStdString();
    EXPECT_EQ(received[4], runFolder + u"/morvek_tessary.ps1"_s);
    EXPECT_EQ(received[5], runFolder + u"/morvek_tessary.json"_s);
    QFile written(bin + u"/powershell.script"_s);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), std::string(collector.script));
}

// Closing the program during a load: the collector goes, and with it everything its run started
// and the run's folder, at once.
TEST_F(TessaryServiceTest, ARunStillGoingWhenTheCollectorGoesIsEndedAndRemoved) {
    // Only collect() runs, with no service; dropping the last reference to the collector must end
    // its run.
    const QString pids = folder.filePath(u"pids"_s);
    std::shared_ptr<const Collector> collector = fakeCollector(waitingTree(pids));
    const QFuture<std::string> run = collector->collect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return runningProcesses(pids) == 2; }, 10000));
    collector.reset();
    // Checked without waiting: the run folder is gone as soon as the collector is.
    EXPECT_TRUE(QDir(folder.path()).entryList({u"morvek_tessary-*"_s}, QDir::Dirs).isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return runningProcesses(pids) == 0; }));
}

TEST(CollectorOutput, DecodingDropsOnlyALeadingByteOrderMark) {
    // Only one leading byte order mark is dropped; a second or a trailing one stays as U+FEFF, and
    // a cut-off one becomes U+FFFD.
    EXPECT_EQ(decodeCollectorOutput("\xEF\xBB\xBF{}"), "{}");
    EXPECT_EQ(decodeCollectorOutput("\xEF\xBB\xBF\xEF\xBB\xBF{}"), "\uFEFF{}");
    EXPECT_EQ(decodeCollectorOutput("{}\xEF\xBB\xBF"), "{}\uFEFF");
    EXPECT_EQ(decodeCollectorOutput("\xEF\xBB"), "\uFFFD");
    EXPECT_EQ(decodeCollectorOutput(""), "");
}

TEST(CollectorOutput, ParsingWrapsSyntaxErrorsOnly) {
    // Empty text is a syntax error, wrapped in TessaryException; ADD_FAILURE marks the case where
    // nothing was thrown.
    try {
        parseCollectorOutput("");
        ADD_FAILURE();
    } catch (const TessaryException& error) {
        EXPECT_TRUE(
            std::string(error.what()).starts_with("unreadable collector output: syntax error"))
            << error.what();
    }
    // Valid JSON of the wrong shape throws SpecsTypeError, not the wrapping TessaryException.
    EXPECT_THROW(parseCollectorOutput("[]"), SpecsTypeError);
}

} // namespace
