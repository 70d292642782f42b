// The installed window and command in surroundings an attacker or a careless user makes: a file
// system whose server never answers, a session bus that never answers, a processor name of ten
// megabytes, an escape sequence in a path, a relative runtime folder. Each case says what the user
// must see: the exit status, the message, how long it may take at most (a bound against hangs, not
// a speed goal) and that no file is left behind.
//
// The test runs in a mount namespace of its own (and a user namespace when it is not root), made
// before any thread starts, so that its mounts are seen by the programs it starts and by nothing
// else, and vanish with it.

#include "l10n/app_strings.h"
#include "listening_socket.h"
#include "logic/service/linux_collector.h"
#include "x11_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Why this process has no mounts of its own; empty when it has.
std::string withoutPrivateMounts;

bool writeText(const char* path, const std::string& text) {
    const int file = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool written =
        file >= 0 && ::write(file, text.data(), text.size()) == ssize_t(text.size());
    if (file >= 0)
        ::close(file);
    return written;
}

std::string enterPrivateMounts() {
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWNS | (uid == 0 ? 0 : CLONE_NEWUSER)) != 0)
        return std::string("no mount namespace: ") + std::strerror(errno);
    if (uid != 0 && !(writeText("/proc/self/setgroups", "deny") &&
                      writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
                      writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")))
        return std::string("no user namespace: ") + std::strerror(errno);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("mounts cannot be made private: ") + std::strerror(errno);
    return {};
}

// A mounted file system whose server takes every request and answers none, for as long as this
// object lives; when it ends, the server is killed and whatever waited on it is released.
class SilentMount {
public:
    SilentMount(const QString& mountPoint, const QString& source) {
        QDir().mkpath(mountPoint);
        _server.start(QStringLiteral(TESSARY_SILENT_FUSE_SERVER), {mountPoint, source});
        _ready =
            _server.waitForReadyRead(10000) && _server.readAllStandardOutput().startsWith("ready");
        if (!_ready)
            _refusal = _server.readAllStandardError().trimmed().toStdString();
        _mountPoint = mountPoint;
    }
    ~SilentMount() {
        _server.kill();
        _server.waitForFinished();
        ::umount2(QFile::encodeName(_mountPoint).constData(), MNT_DETACH);
    }
    bool ready() const { return _ready; }
    // What the system said when the mount could not be made.
    const std::string& refusal() const { return _refusal; }

private:
    QProcess _server;
    QString _mountPoint;
    bool _ready = false;
    std::string _refusal;
};

// A file bind-mounted over another for as long as this object lives.
class Covering {
public:
    Covering(const QString& file, const char* covered)
        : _covered(covered) {
        _made =
            ::mount(QFile::encodeName(file).constData(), covered, nullptr, MS_BIND, nullptr) == 0;
    }
    ~Covering() {
        if (_made)
            ::umount2(_covered, MNT_DETACH);
    }
    bool made() const { return _made; }

private:
    const char* _covered;
    bool _made = false;
};

QStringList entriesOf(const QString& folder) {
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                 QDir::Hidden | QDir::System);
    entries.sort();
    return entries;
}

// ---------------------------------------------------------------------------------------------
// The collector itself, on a recorded tree whose mount table names the silent file system as an
// ordinary disk: the one file system that would be asked.

std::string collectorTreeWithSilentVolume(const QString& root) {
    QDir().mkpath(root + u"/proc/self"_s);
    QDir().mkpath(root + u"/after"_s);
    QFile table(root + u"/proc/self/mountinfo"_s);
    if (!table.open(QIODevice::WriteOnly))
        return "cannot write the mount table";
    table.write("20 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n"
                "21 20 8:17 / /silent rw,relatime - ext4 /dev/sdb1 rw\n"
                "22 20 8:33 / /after rw,relatime - ext4 /dev/sdc1 rw\n");
    return {};
}

// A recorded tree whose volume "/silent" is served by a FUSE server that never answers.
class SilentVolume : public testing::Test {
protected:
    void SetUp() override {
        if (!withoutPrivateMounts.empty())
            GTEST_SKIP() << "the kernel refuses what this test needs here: "
                         << withoutPrivateMounts;
        ASSERT_EQ(collectorTreeWithSilentVolume(root.path()), "");
        silent.emplace(root.path() + u"/silent"_s, u"/dev/sdb1"_s);
        if (!silent->ready())
            GTEST_SKIP() << "the kernel refuses a FUSE mount here: " << silent->refusal();
    }

    QTemporaryDir root;
    std::optional<SilentMount> silent;
};

TEST_F(SilentVolume, IsLeftOutAfterItsDeadlineAndTheRestOfTheVolumesShow) {

    QElapsedTimer clock;
    clock.start();
    QFuture<std::string> collection = LinuxCollector(root.path().toStdString()).collect();
    collection.waitForFinished();
    const qint64 took = clock.elapsed();
    const std::string json = collection.result();
    EXPECT_NE(json.find(R"("letter":"/")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("letter":"/after")"), std::string::npos) << json;
    // Left out, and said to be left out for time: not taken for a volume that is gone.
    EXPECT_EQ(json.find(R"("letter":"/silent")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("lateVolumes":["/silent"])"), std::string::npos) << json;
    // About the volume's deadline of two seconds; far less than forever.
    EXPECT_GE(took, 1900);
    EXPECT_LT(took, 10000);
}

// A process whose collector is still waiting for a silent volume ends at once when asked to: no
// thread of it is caught in the file system's wait.
TEST_F(SilentVolume, AProcessCollectingFromItExitsAtOnce) {

    QProcess collecting;
    collecting.start(QCoreApplication::applicationFilePath(),
                     {u"--collect-and-exit"_s, root.path()});
    ASSERT_TRUE(collecting.waitForReadyRead(10000)) << "the collection never started";
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(collecting.waitForFinished(5000)) << "still running while the volume is silent";
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_EQ(collecting.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(collecting.exitCode(), 0);
}

// ---------------------------------------------------------------------------------------------
// The installed programs.

enum class Program { command, window };
enum class Surrounding { none, silentVolume, hugeProcessorName, silentSessionBus };

struct HostileCase {
    const char* name;
    Program program;
    Surrounding surrounding;
    QStringList arguments;
    QList<std::pair<QString, QString>> environment;
    int exitCode;
    // Standard error must begin with this; the command's must be empty when it is empty.
    QString message;
    std::chrono::milliseconds bound; // from the start (command) or the close request (window)
    QStringList dataLeft;            // what the data folder may hold afterwards
};

struct Outcome {
    bool finished = false;
    int exitCode = -1;
    QString err;
    QByteArray out;
    qint64 took = 0;
};

// Ten megabytes; the collector trims the ends of a name, so none is a space.
const QString hugeName = u"Hostile"_s + u" Hostile"_s.repeated(10 * 1024 * 1024 / 8);

Outcome runCommand(const HostileCase& c, const QProcessEnvironment& environment,
                   const QString& folder) {
    QProcess command;
    command.setProcessEnvironment(environment);
    command.setWorkingDirectory(folder);
    QElapsedTimer clock;
    clock.start();
    command.start(QStringLiteral(TESSARY_INSTALLED_REPORT), c.arguments);
    Outcome outcome;
    outcome.finished = command.waitForFinished(int(c.bound.count()) + 5000);
    outcome.took = clock.elapsed();
    if (!outcome.finished)
        command.kill();
    command.waitForFinished();
    outcome.exitCode = command.exitCode();
    outcome.err = QString::fromUtf8(command.readAllStandardError());
    outcome.out = command.readAllStandardOutput();
    return outcome;
}

Outcome runWindow(const HostileCase& c, const QProcessEnvironment& environment,
                  const QString& folder) {
    Outcome outcome;
    const x11::DisplayPtr display = x11::openDisplay();
    if (!display) {
        ADD_FAILURE() << "no X display; run under xvfb-run";
        return outcome;
    }
    QProcess window;
    window.setProcessEnvironment(environment);
    window.setWorkingDirectory(folder);
    window.start(QStringLiteral(TESSARY_INSTALLED_PROGRAM), c.arguments);
    std::optional<x11::Window> shown;
    if (!waitUntil([&] { return (shown = x11::findWindow(display.get(), "Tessary")); }, 20000)) {
        ADD_FAILURE() << "no window titled Tessary appeared";
        window.kill();
        window.waitForFinished();
        return outcome;
    }
    // Long enough for the load to reach its volumes and cards.
    QThread::msleep(3000);
    QElapsedTimer clock;
    clock.start();
    x11::requestClose(display.get(), *shown);
    outcome.finished = window.waitForFinished(int(c.bound.count()) + 5000);
    outcome.took = clock.elapsed();
    if (!outcome.finished)
        window.kill();
    window.waitForFinished();
    outcome.exitCode = window.exitCode();
    outcome.err = QString::fromUtf8(window.readAllStandardError());
    return outcome;
}

TEST(HostileSurroundings, NothingHangsNothingIsLeftAndEveryMessageIsClean) {
    if (!withoutPrivateMounts.empty())
        GTEST_SKIP() << "the kernel refuses what this test needs here: " << withoutPrivateMounts;
    const QList<std::pair<QString, QString>> none;
    // The program's own folder in the data folder (settings, the history of loads); nothing else.
    const QStringList ownFolder{u"tessary"_s};
    const HostileCase cases[] = {
        {"command, a silent file system mounted from a device path",
         Program::command,
         Surrounding::silentVolume,
         {u"--locale"_s, u"en"_s},
         none,
         0,
         {},
         5s,
         ownFolder},
        {"command, a processor name of 10 MiB",
         Program::command,
         Surrounding::hugeProcessorName,
         {u"--locale"_s, u"en"_s},
         none,
         0,
         {},
         10s,
         ownFolder},
        {"command, relative runtime folder",
         Program::command,
         Surrounding::none,
         {u"--locale"_s, u"en"_s},
         {{u"XDG_RUNTIME_DIR"_s, u"-rel"_s}},
         0,
         {},
         5s,
         ownFolder},
        {"command, escape sequence in the input's path",
         Program::command,
         Surrounding::none,
         {u"--input"_s, u"\x1b[2J\x1b]0;forged\x07.json"_s},
         none,
         1,
         u"tessary-report: "_s + QString::fromUtf8(AppStringsEn.failedUnreadable) +
             u"\ntessary-report: could not read \"\uFFFD[2J\uFFFD]0;forged\uFFFD.json\": "_s,
         5s,
         {}},
        {"command, escape sequence in the language",
         Program::command,
         Surrounding::none,
         {u"--locale"_s, u"\x1b[31men"_s},
         none,
         2,
         u"tessary-report: unknown language \"\uFFFD[31men\""_s,
         5s,
         {}},
        {"window, a silent file system mounted from a device path",
         Program::window,
         Surrounding::silentVolume,
         {},
         none,
         0,
         {},
         3s,
         ownFolder},
        {"window, a processor name of 10 MiB",
         Program::window,
         Surrounding::hugeProcessorName,
         {},
         none,
         0,
         {},
         3s,
         ownFolder},
        {"window, relative runtime folder like an option",
         Program::window,
         Surrounding::none,
         {},
         {{u"XDG_RUNTIME_DIR"_s, u"-rel"_s}},
         0,
         {},
         3s,
         ownFolder},
        {"window, a session bus that takes connections and never answers",
         Program::window,
         Surrounding::silentSessionBus,
         {},
         none,
         0,
         u"the session bus did not answer within 3 s: the program goes on without it\n"_s,
         3s,
         ownFolder},
        {"window, relative runtime folder",
         Program::window,
         Surrounding::none,
         {},
         {{u"XDG_RUNTIME_DIR"_s, u"a/b"_s}},
         0,
         {},
         3s,
         ownFolder},
    };

    QTemporaryDir work;
    const QString cpuinfo = work.filePath(u"cpuinfo"_s);
    {
        QFile file(cpuinfo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("processor\t: 0\nmodel name\t: " + hugeName.toUtf8() + "\n\n");
    }

    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder; // the working folder, which must stay empty
        QTemporaryDir data;   // the settings folder
        std::optional<SilentMount> silent;
        std::optional<Covering> covering;
        if (c.surrounding == Surrounding::silentVolume) {
            silent.emplace(work.filePath(u"silent"_s), u"/dev/sdz1"_s);
            if (!silent->ready())
                GTEST_SKIP() << "the kernel refuses a FUSE mount here: " << silent->refusal();
        }
        if (c.surrounding == Surrounding::hugeProcessorName) {
            covering.emplace(cpuinfo, "/proc/cpuinfo");
            ASSERT_TRUE(covering->made()) << std::strerror(errno);
        }
        std::optional<ListeningSocket> silentBus;
        if (c.surrounding == Surrounding::silentSessionBus) {
            silentBus.emplace(work.filePath(u"bus"_s).toStdString(), false);
            ASSERT_TRUE(silentBus->listening()) << std::strerror(errno);
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"MORVEK_DATA_DIR"_s, data.path());
        environment.insert(u"MORVEK_LOCALE"_s, u"en"_s);
        environment.remove(u"QT_QPA_PLATFORM"_s);
        environment.remove(u"XDG_RUNTIME_DIR"_s);
        for (const auto& [name, value] : c.environment)
            environment.insert(name, value);
        // A list whose first address is missing, as a client passes over it to the silent one.
        if (silentBus)
            environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s,
                               u"unix:path="_s + work.filePath(u"missing"_s) + u";unix:path="_s +
                                   work.filePath(u"bus"_s));

        const Outcome outcome = c.program == Program::command
                                    ? runCommand(c, environment, folder.path())
                                    : runWindow(c, environment, folder.path());
        EXPECT_TRUE(outcome.finished) << "still running after " << outcome.took << " ms";
        EXPECT_LE(outcome.took, c.bound.count());
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.err.toStdString();
        if (c.program == Program::command && c.message.isEmpty()) {
            EXPECT_EQ(outcome.err, QString());
        }
        EXPECT_TRUE(outcome.err.startsWith(c.message)) << outcome.err.toStdString();
        EXPECT_FALSE(outcome.err.contains(u'\x1b')) << outcome.err.toStdString();
        // A relative folder is ignored, as if it were not set: nothing is said about it.
        for (const auto& [name, value] : c.environment)
            EXPECT_FALSE(outcome.err.contains(value)) << outcome.err.toStdString();
        if (c.surrounding == Surrounding::hugeProcessorName && c.program == Program::command) {
            EXPECT_TRUE(outcome.out.contains("Model: " + hugeName.toUtf8() + '\n'));
        }
        EXPECT_EQ(entriesOf(folder.path()), QStringList());
        for (const QString& entry : entriesOf(data.path()))
            EXPECT_TRUE(c.dataLeft.contains(entry)) << entry.toStdString();
    }
}

} // namespace

int main(int argc, char** argv) {
    // Before any thread: a process with threads cannot enter a new user namespace.
    const bool collecting = argc == 3 && std::strcmp(argv[1], "--collect-and-exit") == 0;
    if (!collecting)
        withoutPrivateMounts = enterPrivateMounts();
    QCoreApplication app(argc, argv);
    if (collecting) {
        // Starts a collection, says so, and ends while the collection still waits.
        const QFuture<std::string> collection = LinuxCollector(argv[2]).collect();
        std::puts("collecting");
        std::fflush(stdout);
        std::this_thread::sleep_for(200ms);
        return collection.isFinished() ? 1 : 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
