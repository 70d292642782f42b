// tessary-report against hostile surroundings: standard output that cannot take the report, input
// that is not a file or far too large, settings that are not a file, control characters meant for
// a terminal. Each case runs the real command with real files, FIFOs and devices.

#include "l10n/app_strings.h"
#include "l10n/command_strings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

using namespace Qt::StringLiterals;

namespace {

const std::string program = TESSARY_REPORT_PROGRAM;
const std::string fixture = TESSARY_TEST_DATA_DIR "/windows_desktop.json";
constexpr std::size_t inputLimit = 4 * 1024 * 1024;

// Where the command's standard output goes.
enum class Output { pipe, closed, devFull, brokenPipe, file, terminal };

struct Surroundings {
    Output output = Output::pipe;
    std::string outputFile;                     // for Output::file
    std::optional<rlim_t> fileSizeLimit;        // bytes the command may write to a file
    std::string input = "/dev/null";            // the command's standard input
    std::map<std::string, std::string> setting; // environment variables set or replaced

    Surroundings& to(Output where) {
        output = where;
        return *this;
    }
    Surroundings& toFile(std::string path, std::optional<rlim_t> limit = std::nullopt) {
        output = Output::file;
        outputFile = std::move(path);
        fileSizeLimit = limit;
        return *this;
    }
    Surroundings& from(std::string path) {
        input = std::move(path);
        return *this;
    }
    Surroundings& with(const std::string& name, std::string value) {
        setting[name] = std::move(value);
        return *this;
    }
};

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

int checked(int result) {
    if (result < 0)
        throw std::runtime_error(std::string("test set-up failed: ") + std::strerror(errno));
    return result;
}

std::vector<std::string> environmentWith(const std::map<std::string, std::string>& setting) {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        variables[text.substr(0, equals)] =
            equals == std::string::npos ? "" : text.substr(equals + 1);
    }
    for (const char* removed : {"MORVEK_LOCALE", "LC_ALL", "LC_MESSAGES"})
        variables.erase(removed);
    variables["LANG"] = "C.UTF-8";
    for (const auto& [name, value] : setting)
        variables[name] = value;
    std::vector<std::string> entries;
    for (const auto& [name, value] : variables)
        entries.push_back(name + '=' + value);
    return entries;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Reads both pipes until the command has closed them, or fails the test after 20 seconds: a
// command that waits forever is one of the faults these tests look for.
void drain(int outFd, int errFd, Outcome& outcome, pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::vector<pollfd> open;
    if (outFd >= 0)
        open.push_back({outFd, POLLIN, 0});
    open.push_back({errFd, POLLIN, 0});
    while (!open.empty()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || ::poll(open.data(), open.size(), int(left.count())) == 0) {
            ::kill(child, SIGKILL);
            ADD_FAILURE() << "the command did not finish within 20 seconds";
            return;
        }
        for (auto it = open.begin(); it != open.end();) {
            if (it->revents == 0) {
                ++it;
                continue;
            }
            char buffer[65536];
            const ssize_t got = ::read(it->fd, buffer, sizeof buffer);
            if (got > 0) {
                (it->fd == errFd ? outcome.err : outcome.out).append(buffer, std::size_t(got));
                ++it;
            } else if (got < 0 && errno == EINTR) {
                ++it;
            } else {
                it = open.erase(it); // the end, or EIO from a terminal whose other side is gone
            }
        }
    }
}

// Runs tessary-report with `arguments` in `surroundings`, as a shell would start it.
Outcome run(std::vector<std::string> arguments, const Surroundings& surroundings) {
    int errPipe[2];
    checked(::pipe2(errPipe, O_CLOEXEC));
    int outFd = -1;  // what the command writes to
    int readFd = -1; // where the test reads it, if anywhere
    switch (surroundings.output) {
    case Output::pipe:
    case Output::brokenPipe: {
        int outPipe[2];
        checked(::pipe2(outPipe, O_CLOEXEC));
        outFd = outPipe[1];
        readFd = outPipe[0];
        if (surroundings.output == Output::brokenPipe) {
            ::close(readFd); // nobody will ever read: every write fails with EPIPE
            readFd = -1;
        }
        break;
    }
    case Output::devFull:
        outFd = checked(::open("/dev/full", O_WRONLY | O_CLOEXEC));
        break;
    case Output::file:
        outFd = checked(::open(surroundings.outputFile.c_str(),
                               O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        break;
    case Output::terminal: {
        readFd = checked(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
        checked(::grantpt(readFd));
        checked(::unlockpt(readFd));
        outFd = checked(::open(::ptsname(readFd), O_RDWR | O_NOCTTY | O_CLOEXEC));
        break;
    }
    case Output::closed:
        break;
    }
    const int inFd = checked(::open(surroundings.input.c_str(), O_RDONLY | O_CLOEXEC));

    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<std::string> variables = environmentWith(surroundings.setting);
    std::vector<char*> envp = pointersTo(variables);

    const pid_t child = checked(::fork());
    if (child == 0) {
        // Only async-signal-safe calls from here to exec.
        ::dup2(inFd, STDIN_FILENO);
        if (outFd >= 0)
            ::dup2(outFd, STDOUT_FILENO);
        else
            ::close(STDOUT_FILENO);
        ::dup2(errPipe[1], STDERR_FILENO);
        // Ignored signals stay ignored across exec, as when a parent ignores SIGPIPE.
        ::signal(SIGPIPE, surroundings.output == Output::brokenPipe ? SIG_IGN : SIG_DFL);
        if (surroundings.fileSizeLimit) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{*surroundings.fileSizeLimit, *surroundings.fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(errPipe[1]);
    ::close(inFd);
    if (outFd >= 0)
        ::close(outFd);

    Outcome outcome;
    drain(readFd, errPipe[0], outcome, child);
    ::close(errPipe[0]);
    if (readFd >= 0)
        ::close(readFd);
    int status = 0;
    checked(::waitpid(child, &status, 0));
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Standard output that takes no report: the sentence in the interface language, with the reason.
std::string writeFailure(const char* reason) {
    return "tessary-report: " + std::string(CommandStringsEn.printFailed) + ": " + reason + "\n";
}

// A saved output that cannot be read: the window's sentence, then the technical text.
std::string readFailure(const std::string& detail) {
    return "tessary-report: " + std::string(AppStringsEn.failedUnreadable) +
           "\ntessary-report: could not read " + detail;
}

TEST(ReportCommandSurroundings, AReportThatCannotBeWrittenFailsWithOneLineAndStatusOne) {
    QTemporaryDir folder;
    const std::string truncated = folder.filePath(u"report.txt"_s).toStdString();
    const struct {
        const char* name;
        Surroundings surroundings;
        const char* reason;
    } cases[] = {
        {"full device", Surroundings().to(Output::devFull), "No space left on device"},
        {"closed standard output", Surroundings().to(Output::closed), "Bad file descriptor"},
        {"reader gone, SIGPIPE ignored", Surroundings().to(Output::brokenPipe), "Broken pipe"},
        {"file size limit reached", Surroundings().toFile(truncated, 10), "File too large"},
    };
    const std::vector<std::string> commands[] = {
        {"--input", fixture}, {"--input", fixture, "--json"}, {"--help"}, {"--version"}};
    for (const auto& c : cases)
        for (const auto& arguments : commands) {
            SCOPED_TRACE(std::string(c.name) + ", " + arguments.front() + " " + arguments.back());
            const Outcome outcome = run(arguments, c.surroundings);
            EXPECT_EQ(outcome.exitCode, 1);
            EXPECT_EQ(outcome.err, writeFailure(c.reason));
        }
    // The limit let the first bytes through, and the command did not claim the rest.
    EXPECT_EQ(QFileInfo(QString::fromStdString(truncated)).size(), 10);
}

TEST(ReportCommandSurroundings, AWrittenReportSucceedsWithNothingOnStandardError) {
    QTemporaryDir folder;
    const std::string file = folder.filePath(u"report.txt"_s).toStdString();
    const Outcome toFile = run({"--input", fixture, "--locale", "en"}, Surroundings().toFile(file));
    EXPECT_EQ(toFile.exitCode, 0);
    EXPECT_EQ(toFile.err, "");
    EXPECT_TRUE(readAll(QString::fromStdString(file)).startsWith("System\n"));

    // Qt's notices, such as the one about an unusable runtime folder, are not the command's.
    const Outcome collected =
        run({"--locale", "en"}, Surroundings().with("XDG_RUNTIME_DIR", "/nonexistent-runtime"));
    EXPECT_EQ(collected.exitCode, 0) << collected.err;
    EXPECT_EQ(collected.err, "");
}

TEST(ReportCommandSurroundings, RefusesInputThatIsNotARegularFileOfAFewMegabytes) {
    QTemporaryDir folder;
    const QString fifo = folder.filePath(u"fifo"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zeroLink = folder.filePath(u"zero.json"_s);
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, zeroLink));
    const QString tooLarge = folder.filePath(u"large.json"_s);
    writeAll(tooLarge, "{}" + QByteArray(inputLimit - 1, ' '));
    // A real inventory, padded with white space up to the limit.
    const QString atTheLimit = folder.filePath(u"limit.json"_s);
    const QByteArray inventory = readAll(QString::fromStdString(fixture));
    writeAll(atTheLimit, inventory + QByteArray(qsizetype(inputLimit) - inventory.size(), ' '));

    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string input;
        std::string err; // empty: success
    } cases[] = {
        {"FIFO without a writer",
         {"--input", fifo.toStdString()},
         "/dev/null",
         readFailure("\"" + fifo.toStdString() + "\": not a regular file\n")},
        {"link to /dev/zero",
         {"--input", zeroLink.toStdString()},
         "/dev/null",
         readFailure("\"" + zeroLink.toStdString() + "\": not a regular file\n")},
        {"folder",
         {"--input", folder.path().toStdString()},
         "/dev/null",
         readFailure("\"" + folder.path().toStdString() + "\": not a regular file\n")},
        {"one byte over the limit",
         {"--input", tooLarge.toStdString()},
         "/dev/null",
         readFailure("\"" + tooLarge.toStdString() + "\": larger than 4 MiB\n")},
        {"standard input over the limit",
         {"--input", "-"},
         tooLarge.toStdString(),
         readFailure("standard input: larger than 4 MiB\n")},
        {"standard input, /dev/zero",
         {"--input", "-"},
         "/dev/zero",
         readFailure("standard input: larger than 4 MiB\n")},
        {"exactly the limit", {"--input", atTheLimit.toStdString()}, "/dev/null", ""},
        {"standard input", {"--input", "-", "--locale", "en"}, fixture, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = run(c.arguments, Surroundings().from(c.input));
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_EQ(outcome.exitCode, c.err.empty() ? 0 : 1);
    }
    // The refused files are as they were.
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    EXPECT_EQ(QFileInfo(tooLarge).size(), qint64(inputLimit + 1));

    const Outcome fromStandardInput =
        run({"--input", "-", "--locale", "en"}, Surroundings().from(fixture));
    const Outcome fromFile = run({"--input", fixture, "--locale", "en"}, Surroundings());
    EXPECT_EQ(fromStandardInput.out, fromFile.out);
    EXPECT_TRUE(QByteArray::fromStdString(fromFile.out).startsWith("System\n"));
}

TEST(ReportCommandSurroundings, SettingsThatAreNotAFileNeitherHangNorFailTheReport) {
    const struct {
        const char* name;
        std::function<void(const QString& settings)> make;
    } cases[] = {
        {"FIFO", [](const QString& s) { ::mkfifo(QFile::encodeName(s).constData(), 0600); }},
        {"link to /dev/zero", [](const QString& s) { QFile::link(u"/dev/zero"_s, s); }},
        {"folder", [](const QString& s) { QDir().mkpath(s); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir data;
        const QString settings = data.filePath(u"tessary/settings.json"_s);
        ASSERT_TRUE(QDir().mkpath(data.filePath(u"tessary"_s)));
        c.make(settings);
        const QFileInfo before(settings);
        const Outcome outcome =
            run({"--input", fixture},
                Surroundings().with("MORVEK_DATA_DIR", data.path().toStdString()));
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_EQ(outcome.err, "");
        EXPECT_TRUE(QByteArray::fromStdString(outcome.out).startsWith("System\n"));
        EXPECT_EQ(QFileInfo(settings).isSymLink(), before.isSymLink());
        EXPECT_EQ(QFileInfo(settings).isDir(), before.isDir());
    }
}

// inotify tells whether the command opened the settings file at all.
TEST(ReportCommandSurroundings, ReadsTheSavedLanguageOnlyWhenNoLanguageWasChosen) {
    QTemporaryDir data;
    ASSERT_TRUE(QDir().mkpath(data.filePath(u"tessary"_s)));
    const QString settings = data.filePath(u"tessary/settings.json"_s);
    writeAll(settings, R"({"locale": "ko"})");
    const int watch = checked(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    checked(::inotify_add_watch(watch, QFile::encodeName(settings).constData(), IN_OPEN));
    const auto opened = [watch] {
        char buffer[4096];
        bool any = false;
        while (::read(watch, buffer, sizeof buffer) > 0)
            any = true;
        return any;
    };
    const Surroundings surroundings =
        Surroundings().with("MORVEK_DATA_DIR", data.path().toStdString());

    const Outcome chosen = run({"--input", fixture, "--locale", "de"}, surroundings);
    EXPECT_EQ(chosen.exitCode, 0);
    EXPECT_FALSE(opened());

    Surroundings fromEnvironment = surroundings;
    fromEnvironment.setting["MORVEK_LOCALE"] = "fr";
    EXPECT_EQ(run({"--input", fixture}, fromEnvironment).exitCode, 0);
    EXPECT_FALSE(opened());

    const Outcome saved = run({"--input", fixture}, surroundings);
    EXPECT_EQ(saved.exitCode, 0);
    EXPECT_TRUE(opened());
    EXPECT_NE(saved.out, chosen.out); // Korean, not German
    ::close(watch);
}

// Control characters, the line and paragraph separators and the bidirectional controls.
bool isShownAsReplacement(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

TEST(ReportCommandSurroundings, ControlCharactersFromTheInputNeverReachATerminal) {
    QTemporaryDir folder;
    const QString crafted = folder.filePath(u"crafted.json"_s);
    // Clears the screen, returns to the line start and forges a report line; C1 CSI as well.
    // The line and paragraph separators break a line; the bidirectional controls reorder it.
    const QByteArray json =
        R"({"os":{"caption":"Debian\u001b[2J\rForged: yes\nX\u009b31m",)"
        R"("build":"\u0007","arch":"a\u2028b\u2029c\u202Ed\u202Ae\u2066f\u2069"},)"
        R"("disks":[{"model":"a\u0000b","size":1}]})";
    writeAll(crafted, json);

    const Outcome report =
        run({"--input", crafted.toStdString(), "--locale", "en"}, Surroundings());
    EXPECT_EQ(report.exitCode, 0) << report.err;
    const QString text = QString::fromStdString(report.out);
    EXPECT_TRUE(
        text.contains(u"Operating system: Debian\uFFFD[2J\uFFFDForged: yes\uFFFDX\uFFFD31m\n"_s))
        << report.out;
    EXPECT_TRUE(text.contains(u"  a\uFFFDb: 1 B\n"_s)) << report.out;
    EXPECT_TRUE(text.contains(u": a\uFFFDb\uFFFDc\uFFFDd\uFFFDe\uFFFDf\uFFFD\n"_s)) << report.out;
    for (const QChar c : text)
        EXPECT_TRUE(c == u'\n' || !isShownAsReplacement(c.unicode()))
            << "control character U+" << std::hex << int(c.unicode());

    // --json keeps the bytes for a file, and shows them to a terminal without control characters.
    writeAll(crafted, "{\"os\":{\"caption\":\"\x1b]0;title\x07\"}}\r\n");
    const Outcome saved = run({"--input", crafted.toStdString(), "--json"}, Surroundings());
    EXPECT_EQ(saved.out, readAll(crafted).toStdString());
    const Outcome shown =
        run({"--input", crafted.toStdString(), "--json"}, Surroundings().to(Output::terminal));
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    // The terminal shows "\n" as "\r\n"; the line's own carriage return stays before it.
    EXPECT_EQ(shown.out, "{\"os\":{\"caption\":\"\xEF\xBF\xBD]0;title\xEF\xBF\xBD\"}}\r\r\n");
}

// What the user typed goes into a message as the report shows values: an escape sequence in a
// path or a language never reaches the terminal raw, and every message names the command.
TEST(ReportCommandSurroundings, MessagesShowTheControlCharactersOfWhatWasTyped) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int exitCode;
        std::string err;
    } cases[] = {
        {"escape in the input's path",
         {"--input", "/nonexistent/\x1b[2J\x1b]0;t\x07.json"},
         1,
         readFailure(
             "\"/nonexistent/\uFFFD[2J\uFFFD]0;t\uFFFD.json\": No such file or directory\n")},
        {"override in the input's path",
         {"--input", "/nonexistent/\u202Enosj.txt\u2028"},
         1,
         readFailure("\"/nonexistent/\uFFFDnosj.txt\uFFFD\": No such file or directory\n")},
        {"escape in the language",
         {"--locale", "e\x1b[31mn"},
         2,
         "tessary-report: unknown language \"e\uFFFD[31mn\"; use one of "},
        {"escape in an argument",
         {"x\x1b[2J"},
         2,
         "tessary-report: unexpected argument \"x\uFFFD[2J\"\nTry --help for the options.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = run(c.arguments, Surroundings().to(Output::terminal));
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_TRUE(outcome.err.starts_with(c.err)) << outcome.err;
        EXPECT_EQ(outcome.err.find('\x1b'), std::string::npos) << outcome.err;
    }
}

// The history is this machine's state, not a setting: it lives in the state folder, and one kept
// beside the settings by an earlier version is moved there once, every state with it, and is
// compared with at once.
TEST(ReportCommandSurroundings, KeepsTheHistoryInTheStateFolderAndMovesAnEarlierOneThere) {
    QTemporaryDir home;
    const Surroundings inHome = Surroundings()
                                    .with("HOME", home.path().toStdString())
                                    .with("XDG_CONFIG_HOME", "")
                                    .with("XDG_STATE_HOME", "")
                                    .with("MORVEK_DATA_DIR", "");
    // This machine as an earlier look saw it, with a disk that is gone since.
    const Outcome read =
        run({"--json"}, Surroundings().with("MORVEK_DATA_DIR", home.path().toStdString()));
    ASSERT_EQ(read.exitCode, 0) << read.err;
    nlohmann::json earlier = nlohmann::json::parse(read.out);
    earlier["disks"].push_back({{"model", "Old HDD"}, {"size", 500107862016}});
    const QString former = home.filePath(u".config/Morvek/tessary/history.json"_s);
    QDir().mkpath(QFileInfo(former).path());
    const nlohmann::json history{{"kind", "tessary.history"},
                                 {"version", 1},
                                 {"entries",
                                  {{{"firstSeen", 1796288700},
                                    {"lastSeen", 1796288700},
                                    {"program", "0.1.0"},
                                    {"collector", earlier.dump()}}}}};
    writeAll(former, QByteArray::fromStdString(history.dump()));

    const Outcome changes = run({"--changes", "--locale", "en"}, inHome);
    EXPECT_EQ(changes.exitCode, 0) << changes.err;
    EXPECT_EQ(changes.err, "");
    EXPECT_TRUE(changes.out.starts_with("Changes since ")) << changes.out;
    EXPECT_NE(changes.out.find("Old HDD: 500.1 GB (removed)"), std::string::npos) << changes.out;

    EXPECT_FALSE(QFile::exists(former));
    const nlohmann::json moved = nlohmann::json::parse(
        readAll(home.filePath(u".local/state/Morvek/tessary/history.json"_s)).toStdString());
    ASSERT_EQ(moved["entries"].size(), 2u);
    // Both states are this machine's, by a key that does not give away its identity.
    const std::string key = moved["entries"][0]["machine"].get<std::string>();
    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(moved["entries"][1]["machine"], key);
    EXPECT_FALSE(readAll(u"/etc/machine-id"_s).contains(QByteArray::fromStdString(key)));
}

// Without a home and a state folder there is nowhere to keep a history: none is kept, none is
// written at the root of the file system, and one line says why.
TEST(ReportCommandSurroundings, WithoutAHomeNoHistoryIsKeptAndTheReasonIsToldOnce) {
    QTemporaryDir config;
    const Outcome outcome = run({"--changes", "--locale", "en"},
                                Surroundings()
                                    .with("HOME", "")
                                    .with("XDG_STATE_HOME", "")
                                    .with("MORVEK_DATA_DIR", "")
                                    .with("XDG_CONFIG_HOME", config.path().toStdString()));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "tessary-report: no history is kept: neither HOME nor XDG_STATE_HOME "
                           "names a folder\n");
    EXPECT_TRUE(outcome.out.starts_with("No changes since ")) << outcome.out;
    EXPECT_TRUE(QDir(config.path()).isEmpty());
}

} // namespace
