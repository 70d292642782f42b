#include "async/await_future.h"
#include "qt_printers.h"
#include "services/settings/json_settings_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <random>
#include <stdexcept>
#include <system_error>
#include <thread>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Reaches the private file replacement, whose fallback a test cannot provoke through the file
// system without privileges, and the store's rename, which a test holds up.
struct JsonSettingsServiceTestAccess {
    static void replaceFile(const std::filesystem::path& from, const std::filesystem::path& to,
                            JsonSettingsService::RenameFile rename) {
        JsonSettingsService::_replaceFile(from, to, rename);
    }
    static void setRename(JsonSettingsService& store, JsonSettingsService::RenameFile rename) {
        store._rename = rename;
    }
};

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

std::filesystem::path toPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// Awaits a write without blocking the event loop; rethrows the write's error.
void awaitWrite(QFuture<void> write) {
    awaitFuture(write, 10s);
    if (!write.isFinished())
        throw std::runtime_error("the write did not finish");
    write.waitForFinished();
}

class SettingsFolder {
public:
    SettingsFolder() { EXPECT_TRUE(_dir.isValid()); }
    QString path() const { return _dir.path(); }
    QString file() const { return _dir.filePath(u"settings.json"_s); }
    // The temporary files of writes, each named after the settings file.
    QStringList temporaryFiles() const {
        return QDir(_dir.path())
            .entryList({u"settings.json.*.tmp"_s}, QDir::AllEntries | QDir::System);
    }

private:
    QTemporaryDir _dir;
};

TEST(JsonSettingsService, CreatesTheFolderAndWritesTheFirstSettingOnTheFirstWrite) {
    QTemporaryDir root;
    const QString folder = root.filePath(u"Morvek/nested/tessary"_s);
    const QString file = folder + u"/settings.json"_s;

    JsonSettingsService store(folder);
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(store.getString(u"themeMode"_s), std::nullopt);

    QFuture<void> write = store.setString(u"themeMode"_s, u"dark"_s);
    EXPECT_EQ(store.getString(u"themeMode"_s), u"dark"_s);
    ASSERT_NO_THROW(awaitWrite(write));
    EXPECT_EQ(readFile(file), "{\n  \"themeMode\": \"dark\"\n}");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{u"settings.json"_s});

    EXPECT_EQ(JsonSettingsService(folder).getString(u"themeMode"_s), u"dark"_s);
}

TEST(JsonSettingsService, StartsEmptyFromAFileThatIsNotAJsonObjectAndReplacesItOnTheNextWrite) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"array", R"([{"themeMode": "dark"}])"},
        {"number", "42"},
        {"cut short", R"({"themeMode": "dark")"},
        {"not JSON", "themeMode=dark"},
        {"empty", ""},
        {"invalid UTF-8 in a string", "{\"themeMode\": \"dark\xC3\"}"},
        {"invalid UTF-8 outside strings", "\xFF{\"themeMode\": \"dark\"}"},
        // Numbers and escapes beyond the JSON reader are kept as text, but only in valid JSON.
        {"cut short after a large number", R"({"themeMode": "dark", "n": 1e400)"},
        {"trailing comma", R"({"themeMode": "dark", "n": 1e400,})"},
        {"leading zero", R"({"themeMode": "dark", "n": 1e400, "m": 01})"},
        {"escape that JSON lacks", R"({"themeMode": "dark", "n": 1e400, "s": "\x41"})"},
        {"tab inside a string", "{\"themeMode\": \"dark\", \"n\": 1e400, \"s\": \"a\tb\"}"},
        {"overlong UTF-8", "{\"themeMode\": \"dark\", \"n\": 1e400, \"s\": \"\xC0\xAF\"}"},
        {"UTF-8 of a surrogate",
         "{\"themeMode\": \"dark\", \"n\": 1e400, \"s\": \"\xED\xA0\x80\"}"},
        // Read whole, it would crash the next write, whose JSON writer recurses per level.
        {"nesting deeper than 512 levels", R"({"themeMode": "dark", "deep": )" +
                                               QByteArray(100000, '[') + QByteArray(100000, ']') +
                                               "}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsFolder folder;
        writeFile(folder.file(), c.bytes);

        JsonSettingsService store(folder.path());
        EXPECT_EQ(store.getString(u"themeMode"_s), std::nullopt);
        EXPECT_EQ(readFile(folder.file()), c.bytes); // untouched until the next write

        ASSERT_NO_THROW(awaitWrite(store.setString(u"locale"_s, u"en"_s)));
        EXPECT_EQ(readFile(folder.file()), "{\n  \"locale\": \"en\"\n}");
    }
}

TEST(JsonSettingsService, KeepsUnknownMembersAndValuesOfOtherTypesInPlace) {
    SettingsFolder folder;
    writeFile(folder.file(), R"({"themeMode":1,"window":{"size":[1100,760.5],"max":true},)"
                             R"("note":null,"big":18446744073709551615})");

    JsonSettingsService store(folder.path());
    EXPECT_EQ(store.getString(u"themeMode"_s), std::nullopt);
    EXPECT_EQ(store.getString(u"window"_s), std::nullopt);

    ASSERT_NO_THROW(awaitWrite(store.setString(u"locale"_s, u"en"_s)));
    EXPECT_EQ(readFile(folder.file()), R"({
  "themeMode": 1,
  "window": {"size":[1100,760.5],"max":true},
  "note": null,
  "big": 18446744073709551615,
  "locale": "en"
})");

    // Replacing a value keeps its key where it was.
    ASSERT_NO_THROW(awaitWrite(store.setString(u"themeMode"_s, u"dark"_s)));
    const auto written = nlohmann::ordered_json::parse(readFile(folder.file()).toStdString());
    EXPECT_EQ(written.begin().key(), "themeMode");
    EXPECT_EQ(written["themeMode"], "dark");
    EXPECT_EQ(store.getString(u"themeMode"_s), u"dark"_s);
}

TEST(JsonSettingsService, WritesBackEveryMemberItDoesNotSetByteForByte) {
    SettingsFolder folder;
    // Numbers a double would round, flush to zero or lose the sign of, numbers too large for one,
    // lone surrogate escapes (in values and in a name), and a layout of the file's own.
    writeFile(folder.file(),
              R"({"themeMode": "dark", "huge": 1e400, "lone": "\ud800", "long": )"
              R"(123456789012345678901234567890, "tiny": 4.9e-400, "negativeZero": -0,)"
              "\n\t\"\\udc00\" :\t[1e999, {\"a\": -0.0e-9999},\n      0.10],\"locale\": \"fr\"}");

    JsonSettingsService store(folder.path());
    EXPECT_EQ(store.getString(u"themeMode"_s), u"dark"_s);
    EXPECT_EQ(store.getString(u"locale"_s), u"fr"_s);
    EXPECT_EQ(store.getString(u"lone"_s), std::nullopt);

    ASSERT_NO_THROW(awaitWrite(store.setString(u"locale"_s, u"de"_s)));
    EXPECT_EQ(readFile(folder.file()), R"({
  "themeMode": "dark",
  "huge": 1e400,
  "lone": "\ud800",
  "long": 123456789012345678901234567890,
  "tiny": 4.9e-400,
  "negativeZero": -0,
  "\udc00": [1e999, {"a": -0.0e-9999},
      0.10],
  "locale": "de"
})");
    EXPECT_EQ(JsonSettingsService(folder.path()).getString(u"locale"_s), u"de"_s);
}

TEST(JsonSettingsService, WritesNonAsciiAsItIsAndEscapesOnlyWhatJsonRequires) {
    SettingsFolder folder;
    JsonSettingsService store(folder.path());

    ASSERT_NO_THROW(awaitWrite(store.setString(u"语言"_s, u"中文 é \U0001F600"_s)));
    ASSERT_NO_THROW(awaitWrite(store.setString(u"path"_s, u"C:\\x \"q\"\n\t\u0001"_s)));

    EXPECT_EQ(readFile(folder.file()), QByteArray(R"({
  "语言": "中文 é 😀",
  "path": "C:\\x \"q\"\n\t\u0001"
})"));
    const JsonSettingsService reloaded(folder.path());
    EXPECT_EQ(reloaded.getString(u"语言"_s), u"中文 é \U0001F600"_s);
    EXPECT_EQ(reloaded.getString(u"path"_s), u"C:\\x \"q\"\n\t\u0001"_s);
}

TEST(JsonSettingsService, KeysAreCaseSensitive) {
    SettingsFolder folder;
    JsonSettingsService store(folder.path());
    store.setString(u"themeMode"_s, u"dark"_s);
    ASSERT_NO_THROW(awaitWrite(store.setString(u"thememode"_s, u"light"_s)));

    EXPECT_EQ(store.getString(u"themeMode"_s), u"dark"_s);
    EXPECT_EQ(store.getString(u"thememode"_s), u"light"_s);
    EXPECT_EQ(store.getString(u"THEMEMODE"_s), std::nullopt);
    EXPECT_EQ(readFile(folder.file()),
              "{\n  \"themeMode\": \"dark\",\n  \"thememode\": \"light\"\n}");
}

TEST(JsonSettingsService, WritesRunOneAfterAnotherInCallOrder) {
    SettingsFolder folder;
    JsonSettingsService store(folder.path());

    // Two writes in the same turn of the event loop: the file ends with both, in call order.
    QFuture<void> first = store.setString(u"themeMode"_s, u"dark"_s);
    QFuture<void> second = store.setString(u"locale"_s, u"de"_s);
    ASSERT_NO_THROW(awaitWrite(second));
    EXPECT_TRUE(first.isFinished());
    EXPECT_EQ(readFile(folder.file()), "{\n  \"themeMode\": \"dark\",\n  \"locale\": \"de\"\n}");

    // Many writes of one key: had any two run out of order, an older value would be left.
    QList<QFuture<void>> writes;
    for (int i = 0; i < 50; ++i)
        writes.append(store.setString(u"locale"_s, QString::number(i)));
    ASSERT_NO_THROW(awaitWrite(writes.last()));
    for (const QFuture<void>& write : writes)
        EXPECT_TRUE(write.isFinished());
    EXPECT_EQ(readFile(folder.file()), "{\n  \"themeMode\": \"dark\",\n  \"locale\": \"49\"\n}");
}

TEST(JsonSettingsService, SettingTheSameValueStillRewritesTheFile) {
    SettingsFolder folder;
    JsonSettingsService store(folder.path());
    ASSERT_NO_THROW(awaitWrite(store.setString(u"themeMode"_s, u"dark"_s)));
    ASSERT_TRUE(QFile::remove(folder.file()));

    ASSERT_NO_THROW(awaitWrite(store.setString(u"themeMode"_s, u"dark"_s)));
    EXPECT_EQ(readFile(folder.file()), "{\n  \"themeMode\": \"dark\"\n}");
}

TEST(JsonSettingsService, ConstructorThrowsWhenTheFolderCannotBeCreated) {
    SettingsFolder folder;
    writeFile(folder.path() + u"/occupied"_s, "a file");

    for (const QString& blocked : {u"occupied"_s, u"occupied/tessary"_s}) {
        SCOPED_TRACE(blocked.toStdString());
        EXPECT_THROW(JsonSettingsService(folder.path() + u'/' + blocked),
                     std::filesystem::filesystem_error);
    }
    EXPECT_EQ(readFile(folder.path() + u"/occupied"_s), "a file");
}

TEST(JsonSettingsService, AFailedWriteKeepsTheValueAndTheNextWriteStillRuns) {
    SettingsFolder folder;
    JsonSettingsService store(folder.path());
    ASSERT_NO_THROW(awaitWrite(store.setString(u"themeMode"_s, u"dark"_s)));

    // A folder in the settings file's place: neither the rename nor the copy can replace it,
    // whatever the user's rights.
    ASSERT_TRUE(QFile::remove(folder.file()));
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"settings.json"_s));
    EXPECT_THROW(awaitWrite(store.setString(u"locale"_s, u"de"_s)),
                 std::filesystem::filesystem_error);
    EXPECT_EQ(store.getString(u"locale"_s), u"de"_s);
    EXPECT_EQ(folder.temporaryFiles(), QStringList()); // a failed write leaves nothing behind

    ASSERT_TRUE(QDir(folder.file()).removeRecursively());
    ASSERT_NO_THROW(awaitWrite(store.setString(u"themeMode"_s, u"light"_s)));
    EXPECT_EQ(readFile(folder.file()), "{\n  \"themeMode\": \"light\",\n  \"locale\": \"de\"\n}");
}

// Released by the test; a rename that waits for it shows whether setString waited for the write.
std::shared_future<void> renameRelease;
std::atomic<bool> renameGaveUp = false;

void heldRename(const std::filesystem::path& from, const std::filesystem::path& to) {
    renameGaveUp = renameRelease.wait_for(5s) == std::future_status::timeout;
    std::filesystem::rename(from, to);
}

TEST(JsonSettingsService, WritesOffTheCallingThread) {
    SettingsFolder folder;
    JsonSettingsService store(folder.path());
    std::promise<void> release;
    renameRelease = release.get_future().share();
    JsonSettingsServiceTestAccess::setRename(store, &heldRename);

    // Had setString written on its own thread, it would only return once the rename had given
    // up waiting for the release below.
    QFuture<void> write = store.setString(u"themeMode"_s, u"dark"_s);
    EXPECT_FALSE(write.isFinished());
    release.set_value();
    ASSERT_NO_THROW(awaitWrite(write));
    EXPECT_FALSE(renameGaveUp);
    EXPECT_EQ(readFile(folder.file()), "{\n  \"themeMode\": \"dark\"\n}");
}

#if defined(Q_OS_UNIX)
// A settings file that is not a regular file is neither waited for nor read; the next write puts
// a file in its place, and what it pointed to stays as it was.
TEST(JsonSettingsService, StartsEmptyAtOnceFromASettingsFileThatIsNotARegularFile) {
    const struct {
        const char* name;
        std::function<void(const QString& file)> make;
    } cases[] = {
        {"FIFO without a writer",
         [](const QString& file) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
         }},
        {"link to /dev/zero",
         [](const QString& file) { ASSERT_TRUE(QFile::link(u"/dev/zero"_s, file)); }},
        {"larger than 1 MiB",
         [](const QString& file) {
             writeFile(file,
                       R"({"themeMode": "dark", "pad": ")" + QByteArray(1024 * 1024, 'x') + "\"}");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsFolder folder;
        c.make(folder.file());

        JsonSettingsService store(folder.path());
        EXPECT_EQ(store.getString(u"themeMode"_s), std::nullopt);
        ASSERT_NO_THROW(awaitWrite(store.setString(u"locale"_s, u"en"_s)));
        EXPECT_EQ(readFile(folder.file()), "{\n  \"locale\": \"en\"\n}");
    }
}
#endif

TEST(JsonSettingsService, CopiesOverTheSettingsFileWhenTheRenameIsRefused) {
    SettingsFolder folder;
    const auto refuse = [](const std::filesystem::path& from, const std::filesystem::path& to) {
        throw std::filesystem::filesystem_error("rename refused", from, to,
                                                std::make_error_code(std::errc::permission_denied));
    };
    const QString temporary = folder.file() + u".0123456789abcdef.tmp"_s;
    writeFile(folder.file(), "{\n  \"themeMode\": \"light\"\n}");
    writeFile(temporary, "{\n  \"themeMode\": \"dark\"\n}");

    JsonSettingsServiceTestAccess::replaceFile(toPath(temporary), toPath(folder.file()), refuse);
    EXPECT_EQ(readFile(folder.file()), "{\n  \"themeMode\": \"dark\"\n}");
    EXPECT_FALSE(QFile::exists(temporary));

    // When the copy fails too, its error is the write's and the temporary file stays.
    const QString blocked = folder.path() + u"/blocked"_s;
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"blocked"_s));
    writeFile(temporary, "{}");
    EXPECT_THROW(
        JsonSettingsServiceTestAccess::replaceFile(toPath(temporary), toPath(blocked), refuse),
        std::filesystem::filesystem_error);
    EXPECT_EQ(readFile(temporary), "{}");
}

TEST(JsonSettingsService, DestroyingTheStoreWaitsForTheWritesInFlight) {
    SettingsFolder folder;
    {
        JsonSettingsService store(folder.path());
        for (int i = 0; i < 20; ++i)
            store.setString(u"payload"_s, QString(i * 1000, u'x'));
    }
    const auto written = nlohmann::ordered_json::parse(readFile(folder.file()).toStdString());
    EXPECT_EQ(written["payload"], std::string(19000, 'x'));
    EXPECT_EQ(folder.temporaryFiles(), QStringList());
}

// A writer killed in the middle of a write, at a point its own progress tells (it says when each
// write begins), leaves the last whole settings file or the one it was writing, never a part of
// one; and what it leaves of its temporary file is gone once the next writer writes.
TEST(JsonSettingsService, AKilledWriterNeverLeavesAPartialSettingsFile) {
    SettingsFolder folder;
    std::mt19937 random(std::random_device{}());
    // From the second write on: the first one, which tidies up after the writer before, is done.
    std::uniform_int_distribution<int> writesBegun(2, 7);
    constexpr int runs = 150;
    int runsCutMidWrite = 0;

    for (int run = 0; run < runs; ++run) {
        QProcess writer;
        writer.start(QString::fromUtf8(MORVEK_SETTINGS_WRITER), {folder.path()});
        ASSERT_TRUE(writer.waitForStarted()) << writer.errorString().toStdString();
        const qint64 id = writer.processId();
        const int waitFor = writesBegun(random);
        QByteArray said;
        while (said.count('\n') < waitFor) {
            ASSERT_TRUE(writer.waitForReadyRead(30000))
                << "the writer stopped writing: " << writer.readAllStandardError().toStdString();
            said += writer.readAllStandardOutput();
        }
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished());
        said += writer.readAllStandardOutput();
        const qint64 begun = said.trimmed().split('\n').constLast().toLongLong();

        // Only the killed writer's own temporary file may be left: every earlier one is gone.
        const QStringList left = folder.temporaryFiles();
        EXPECT_LE(left.size(), 1) << "run " << run << ": " << left.join(u' ').toStdString();
        for (const QString& name : left)
            EXPECT_TRUE(name.startsWith(u"settings.json."_s + QString::number(id) + u'.'))
                << "run " << run << " found " << name.toStdString();

        const QByteArray bytes = readFile(folder.file());
        const auto parsed = nlohmann::ordered_json::parse(bytes.toStdString(), nullptr, false);
        ASSERT_TRUE(parsed.is_object()) << "run " << run << " left " << bytes.size()
                                        << " bytes: " << bytes.left(200).toStdString();
        ASSERT_TRUE(parsed["payload"].is_string()) << "run " << run;
        const QStringList payload = QString::fromStdString(parsed["payload"]).split(u':');
        ASSERT_EQ(payload.size(), 3) << "run " << run;
        // The write that had begun or the one before it.
        EXPECT_EQ(payload[0].toLongLong(), id) << "run " << run;
        const qint64 reached = payload[1].toLongLong();
        EXPECT_TRUE(reached == begun || reached == begun - 1)
            << "run " << run << ": write " << reached << " reached the file, " << begun
            << " had begun";
        EXPECT_EQ(payload[2], QString(reached % 64 * 4096, u'x')) << "run " << run;
        if (reached != begun)
            ++runsCutMidWrite;
    }
    RecordProperty("runsCutMidWrite", runsCutMidWrite);
    // Proof that writes were cut in the middle, so that the checks above checked something.
    EXPECT_GT(runsCutMidWrite, 0);

    JsonSettingsService store(folder.path());
    ASSERT_NO_THROW(awaitWrite(store.setString(u"locale"_s, u"en"_s)));
    EXPECT_EQ(folder.temporaryFiles(), QStringList());
}

// Temporary files are told apart by the process that wrote them: those of a process that has
// ended are removed at the next write, those of a running one and every other name stay.
TEST(JsonSettingsService, RemovesOnlyTheTemporaryFilesOfWritersThatHaveEnded) {
    SettingsFolder folder;
    QProcess ended;
    ended.start(u"true"_s, {});
    ASSERT_TRUE(ended.waitForFinished());
    const QString endedFile = u"settings.json.%1.0123456789abcdef.tmp"_s.arg(ended.processId());
    const QStringList staying = {
        u"settings.json.%1.0123456789abcdef.tmp"_s.arg(QCoreApplication::applicationPid()),
        u"settings.json.0123456789abcdef.tmp"_s,
        u"settings.json.%1.0123456789ABCDEF.tmp"_s.arg(ended.processId()),
        u"other.json.%1.0123456789abcdef.tmp"_s.arg(ended.processId()),
    };
    for (const QString& name : staying + QStringList{endedFile})
        writeFile(folder.path() + u'/' + name, "{}");

    JsonSettingsService store(folder.path());
    ASSERT_NO_THROW(awaitWrite(store.setString(u"locale"_s, u"en"_s)));
    QStringList expected = staying;
    expected.sort();
    QStringList found = QDir(folder.path()).entryList(QDir::Files);
    found.removeOne(u"settings.json"_s);
    found.sort();
    EXPECT_EQ(found, expected);
}

// Two processes write without pause while this one reads: every read finds a whole settings
// file, never one that the other writer has truncated or not yet finished.
TEST(JsonSettingsService, TwoWritingProcessesNeverShowAReaderAPartialFile) {
    SettingsFolder folder;
    QProcess writers[2];
    for (QProcess& writer : writers) {
        writer.start(QString::fromUtf8(MORVEK_SETTINGS_WRITER), {folder.path()});
        ASSERT_TRUE(writer.waitForStarted()) << writer.errorString().toStdString();
    }
    int reads = 0;
    const auto end = std::chrono::steady_clock::now() + 3s;
    while (std::chrono::steady_clock::now() < end) {
        QFile file(folder.file());
        if (!file.open(QIODevice::ReadOnly))
            continue; // before the first write
        const QByteArray bytes = file.readAll();
        const auto parsed = nlohmann::ordered_json::parse(bytes.toStdString(), nullptr, false);
        ASSERT_TRUE(parsed.is_object()) << "read " << reads << " found " << bytes.size()
                                        << " bytes: " << bytes.left(200).toStdString();
        ++reads;
    }
    for (QProcess& writer : writers) {
        // Still writing at the end (a write that failed would have ended it): the reads
        // overlapped both writers all along.
        EXPECT_FALSE(writer.waitForFinished(0)) << writer.readAllStandardError().toStdString();
        writer.kill();
        writer.waitForFinished();
    }
    RecordProperty("reads", reads);
    EXPECT_GT(reads, 100);
}

} // namespace
