#include "async/await_future.h"
#include "logic/models/tessary_exception.h"
#include "logic/parser/inventory_parser.h"
#include "logic/service/tessary_service.h"
#include "qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QByteArray validJson = R"({"os":{"caption":"Fake OS"},"disks":[{"model":"D","size":1000}]})";

class TessaryServiceTest : public ::testing::Test {
protected:
    // A collector that runs `body` under /bin/sh -e with $0 the script and $1 the output path.
    CollectorDescriptor fakeCollector(const std::string& body) {
        _script = "#!/bin/sh\nout=\"$1\"\n" + body + "\n";
        return {
            .scriptName = u"fake_collector.sh"_s,
            .script = _script,
            .outputName = u"fake_collector.json"_s,
            .program = u"/bin/sh"_s,
            .leadingArguments = {u"-e"_s},
            .folder = [path = folder.path()] { return path; },
        };
    }

    QString outputPath() const { return folder.filePath(u"fake_collector.json"_s); }

    // Loads with `collector` and returns the failure's text, or "no failure".
    static std::string failureOf(const CollectorDescriptor& collector) {
        try {
            awaitFuture(TessaryService(collector).load(), 30s).waitForFinished();
            return "no failure";
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    static QString firstValue(const CollectorDescriptor& collector) {
        const Tessary inventory = awaitFuture(TessaryService(collector).load(), 30s).result();
        return inventory.sections().at(0).rows.at(0).value;
    }

    QTemporaryDir folder;

private:
    std::string _script;
};

TEST_F(TessaryServiceTest, AcceptsAWrittenFileWhateverTheExitCode) {
    const auto collector =
        fakeCollector("printf '%s' '" + validJson.toStdString() + "' > \"$out\"\nexit 1");
    EXPECT_EQ(firstValue(collector), u"Fake OS"_s);
}

TEST_F(TessaryServiceTest, FailsWithTheExitCodeWhenNothingWasWritten) {
    EXPECT_EQ(failureOf(fakeCollector("exit 0")), "the collector exited with 0 and wrote nothing");
    EXPECT_EQ(failureOf(fakeCollector("exit 3")), "the collector exited with 3 and wrote nothing");
}

TEST_F(TessaryServiceTest, DeletesThePreviousOutputBeforeRunning) {
    QFile old(outputPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(validJson);
    old.close();
    EXPECT_EQ(failureOf(fakeCollector("exit 0")), "the collector exited with 0 and wrote nothing");
}

TEST_F(TessaryServiceTest, DecodesByteOrderMarkAndMalformedUtf8) {
    EXPECT_EQ(firstValue(fakeCollector(R"(printf '\357\273\277{"os":{"caption":"A"}}' > "$out")")),
              u"A"_s);
    // A lone continuation byte and a truncated sequence each become U+FFFD.
    EXPECT_EQ(firstValue(fakeCollector(R"(printf '{"os":{"caption":"a\200b\342\202"}}' > "$out")")),
              u"a\uFFFDb\uFFFD"_s);
}

TEST_F(TessaryServiceTest, ReportsUnreadableOutputWithTheDecodersDescription) {
    for (const char* body :
         {": > \"$out\"", R"(printf '\357\273\277' > "$out")", R"(printf '{"os":' > "$out")"}) {
        const std::string failure = failureOf(fakeCollector(body));
        EXPECT_EQ(failure.rfind("unreadable collector output: syntax error", 0), 0u) << failure;
        EXPECT_EQ(failure.find("line"), std::string::npos) << failure;
    }
}

TEST_F(TessaryServiceTest, PassesTypeErrorsThroughUnchanged) {
    const auto collector = fakeCollector(R"(printf '{"disks":{}}' > "$out")");
    EXPECT_THROW(awaitFuture(TessaryService(collector).load(), 30s).waitForFinished(),
                 SpecsTypeError);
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
    const auto collector = fakeCollector("while [ ! -e '" + go.toStdString() +
                                         "' ]; do sleep 0.01; done\nprintf '{}' > \"$out\"");
    const QFuture<Tessary> load = TessaryService(collector).load();
    EXPECT_FALSE(load.isFinished());
    QFile(go).open(QIODevice::WriteOnly);
    EXPECT_TRUE(awaitFuture(load, 30s).result().sections().empty());
}

TEST_F(TessaryServiceTest, WritesTheScriptByteForByteOnEveryLoad) {
    const auto collector = fakeCollector("cp \"$0\" \"$out.copy\"\nprintf '{}' > \"$out\"");
    for (int load = 0; load < 2; ++load) {
        awaitFuture(TessaryService(collector).load(), 30s).waitForFinished();
        QFile copy(outputPath() + u".copy"_s);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll().toStdString(), std::string(collector.script));
    }
}

TEST_F(TessaryServiceTest, FailsWhenTheCollectorCannotBeStartedOrWritten) {
    auto missingProgram = fakeCollector("exit 0");
    missingProgram.program = folder.filePath(u"no-such-shell"_s);
    EXPECT_EQ(failureOf(missingProgram).rfind("could not start the collector", 0), 0u);

    auto missingFolder = fakeCollector("exit 0");
    missingFolder.folder = [path = folder.filePath(u"missing"_s)] { return path; };
    const std::string failure = failureOf(missingFolder);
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
    fake.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$6.args\"\n"
               "printf '{\"os\":{\"caption\":\"%s\"}}' \"$#\" > \"$6\"\n");
    fake.close();
    fake.setPermissions(fake.permissions() | QFileDevice::ExeOwner);

    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.toLocal8Bit() + ':' + path);
    auto collector = windowsCollector();
    collector.folder = [spaced] { return spaced; };
    const QString argumentCount = firstValue(collector);
    qputenv("PATH", path);

    EXPECT_EQ(argumentCount, u"6"_s);
    const QString script = spaced + u"/morvek_tessary.ps1"_s;
    const QString output = spaced + u"/morvek_tessary.json"_s;
    QFile arguments(output + u".args"_s);
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(arguments.readAll()),
              u"-NoProfile\n-ExecutionPolicy\nBypass\n-File\n"_s + script + u'\n' + output + u'\n');
    QFile written(script);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), std::string(collector.script));
}

TEST(CollectorOutput, DecodingDropsOnlyALeadingByteOrderMark) {
    EXPECT_EQ(decodeCollectorOutput("\xEF\xBB\xBF{}"), u"{}"_s);
    EXPECT_EQ(decodeCollectorOutput("\xEF\xBB\xBF\xEF\xBB\xBF{}"), u"\uFEFF{}"_s);
    EXPECT_EQ(decodeCollectorOutput("{}\xEF\xBB\xBF"), u"{}\uFEFF"_s);
    EXPECT_EQ(decodeCollectorOutput("\xEF\xBB"), u"\uFFFD"_s);
    EXPECT_EQ(decodeCollectorOutput(""), QString());
}

TEST(CollectorOutput, ParsingWrapsSyntaxErrorsOnly) {
    try {
        parseCollectorOutput(u"");
        ADD_FAILURE();
    } catch (const TessaryException& error) {
        EXPECT_EQ(error.message().left(41), u"unreadable collector output: syntax error"_s);
        EXPECT_STREQ(error.what(), error.message().toUtf8().constData());
    }
    EXPECT_THROW(parseCollectorOutput(u"[]"), SpecsTypeError);
}

} // namespace
