#include "async/await_future.h"
#include "qt_printers.h"
#include "services/settings/json_settings_service.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>
#include <thread>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Reaches the private file replacement, whose fallback a test cannot provoke through the file
// system without privileges.
struct JsonSettingsServiceTestAccess {
    static void replaceFile(const std::filesystem::path& from, const std::filesystem::path& to,
                            JsonSettingsService::RenameFile rename) {
        JsonSettingsService::_replaceFile(from, to, rename);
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
    QString temporaryFile() const { return _dir.filePath(u"settings.json.tmp"_s); }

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
    EXPECT_FALSE(QFile::exists(file + u".tmp"_s));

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
  "window": {
    "size": [
      1100,
      760.5
    ],
    "max": true
  },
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

    // A folder where the temporary file goes: its write fails whatever the user's rights.
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"settings.json.tmp"_s));
    EXPECT_THROW(awaitWrite(store.setString(u"locale"_s, u"de"_s)), std::system_error);
    EXPECT_EQ(store.getString(u"locale"_s), u"de"_s);
    EXPECT_EQ(readFile(folder.file()), "{\n  \"themeMode\": \"dark\"\n}");

    ASSERT_TRUE(QDir(folder.temporaryFile()).removeRecursively());
    ASSERT_NO_THROW(awaitWrite(store.setString(u"themeMode"_s, u"light"_s)));
    EXPECT_EQ(readFile(folder.file()), "{\n  \"themeMode\": \"light\",\n  \"locale\": \"de\"\n}");
}

#if defined(Q_OS_UNIX)
TEST(JsonSettingsService, WritesOffTheCallingThread) {
    SettingsFolder folder;
    JsonSettingsService store(folder.path());
    // Opening a FIFO for writing blocks until a reader opens it. Had setString written on its
    // own thread, it would only return once the reader below had given up waiting for it.
    const QByteArray fifo = QFile::encodeName(folder.temporaryFile());
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);

    std::promise<void> returned;
    bool gaveUp = false;
    QByteArray received;
    std::thread reader([&, signal = returned.get_future()] {
        gaveUp = signal.wait_for(5s) == std::future_status::timeout;
        const int fd = ::open(fifo.constData(), O_RDONLY | O_CLOEXEC);
        char buffer[4096];
        for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            received.append(buffer, n);
        if (fd >= 0)
            ::close(fd);
    });
    QFuture<void> write = store.setString(u"themeMode"_s, u"dark"_s);
    returned.set_value();
    reader.join();

    EXPECT_FALSE(gaveUp);
    EXPECT_EQ(received, "{\n  \"themeMode\": \"dark\"\n}");
    // A FIFO cannot be flushed to a disk: the write fails rather than report a file in place.
    EXPECT_THROW(awaitWrite(write), std::system_error);
    EXPECT_FALSE(QFile::exists(folder.file()));
}
#endif

TEST(JsonSettingsService, CopiesOverTheSettingsFileWhenTheRenameIsRefused) {
    SettingsFolder folder;
    const auto refuse = [](const std::filesystem::path& from, const std::filesystem::path& to) {
        throw std::filesystem::filesystem_error("rename refused", from, to,
                                                std::make_error_code(std::errc::permission_denied));
    };
    writeFile(folder.file(), "{\n  \"themeMode\": \"light\"\n}");
    writeFile(folder.temporaryFile(), "{\n  \"themeMode\": \"dark\"\n}");

    JsonSettingsServiceTestAccess::replaceFile(toPath(folder.temporaryFile()),
                                               toPath(folder.file()), refuse);
    EXPECT_EQ(readFile(folder.file()), "{\n  \"themeMode\": \"dark\"\n}");
    EXPECT_FALSE(QFile::exists(folder.temporaryFile()));

    // When the copy fails too, its error is the write's and the temporary file stays.
    const QString blocked = folder.path() + u"/blocked"_s;
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"blocked"_s));
    writeFile(folder.temporaryFile(), "{}");
    EXPECT_THROW(JsonSettingsServiceTestAccess::replaceFile(toPath(folder.temporaryFile()),
                                                            toPath(blocked), refuse),
                 std::filesystem::filesystem_error);
    EXPECT_EQ(readFile(folder.temporaryFile()), "{}");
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
    EXPECT_FALSE(QFile::exists(folder.temporaryFile()));
}

// Kills a process that writes settings without pause at random moments: the settings file is
// always missing or a complete JSON object, never a partial one.
TEST(JsonSettingsService, AKilledWriterNeverLeavesAPartialSettingsFile) {
    SettingsFolder folder;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMs(0, 40);
    constexpr int runs = 150;
    int runsWithFile = 0;
    int runsCutMidWrite = 0;

    for (int run = 0; run < runs; ++run) {
        QProcess writer;
        writer.start(QString::fromUtf8(MORVEK_SETTINGS_WRITER), {folder.path()});
        ASSERT_TRUE(writer.waitForStarted()) << writer.errorString().toStdString();
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ASSERT_EQ(writer.state(), QProcess::Running)
            << "the writer ended by itself: " << writer.readAllStandardError().toStdString();
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished());

        if (QFile::exists(folder.temporaryFile()))
            ++runsCutMidWrite;
        if (!QFile::exists(folder.file()))
            continue;
        ++runsWithFile;
        const QByteArray bytes = readFile(folder.file());
        const auto parsed = nlohmann::ordered_json::parse(bytes.toStdString(), nullptr, false);
        ASSERT_TRUE(parsed.is_object()) << "run " << run << " left " << bytes.size()
                                        << " bytes: " << bytes.left(200).toStdString();
        for (const auto& [key, value] : parsed.items())
            ASSERT_TRUE(value.is_string()) << "run " << run << ", member " << key;
    }
    RecordProperty("runsWithFile", runsWithFile);
    RecordProperty("runsCutMidWrite", runsCutMidWrite);
    // Proof that the writers got to write, and were cut in the middle of writes, so that the
    // checks above checked something.
    EXPECT_GT(runsWithFile, runs / 2);
    EXPECT_GT(runsCutMidWrite, 0);
}

} // namespace
