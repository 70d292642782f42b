/*
 * Checks writeChosenFile against each kind of thing that can stand at a chosen path. The kinds are
 * new names, private, read-only and other users' files, folders, symbolic and hard links, long
 * names, sockets, FIFOs and, as root, character devices. Each case runs in a fresh, world-writable
 * temporary folder. runCases first sets who owns the planted files. It then writes either in this
 * process as root or in a forked child that has become nobody, compares the outcome string, runs
 * the case's own check, and asserts that no .tmp file is left. Both table runs need root and are
 * skipped otherwise.
 */
#include "platform/chosen_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Serves as both uid and gid for the ordinary user: setgid and setuid below take it, and it owns
// the planted files in the ordinary-user run.
constexpr uid_t nobody = 65534;
const std::string report = "the new report\n";

// Reads the whole file as bytes; a file that cannot be opened reads as an empty string rather than
// failing.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whose the planted files are: the user who writes.
uid_t plantOwner = 0;

// Writes the text before changing owner and mode, so a mode such as 0444 cannot stop the write
// itself. A failing ASSERT here returns only from plant, not from the calling test.
void plant(const fs::path& path, const std::string& text, mode_t mode) {
    std::ofstream(path, std::ios::binary) << text;
    ASSERT_EQ(::chown(path.c_str(), plantOwner, plantOwner), 0);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

// lstat reports on a symbolic link itself rather than its target. A failed call is recorded, and a
// zeroed stat is returned.
struct stat statusOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

// How a write ended: "written", "read-only", or the name of the error.
std::string outcomeOf(const fs::path& target) {
    // Each way the write can end becomes a comparable string. A std::system_error is named by
    // strerror of its code value, which is how the table spells its expected errors. Any other
    // exception escapes to the test.
    try {
        writeChosenFile(target, report);
        return "written";
    } catch (const ReadOnlyFileError&) {
        return "read-only";
    } catch (const std::system_error& error) {
        return std::strerror(error.code().value());
    }
}

// The write done by an ordinary user (nobody) in a child process of its own.
std::string outcomeAsOrdinaryUser(const fs::path& target) {
    // The pipe carries the child's outcome back to the parent, where the comparison is made.
    int ends[2];
    if (::pipe(ends) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        std::string outcome = "could not become nobody";
        // Supplementary groups are dropped and the gid set before the uid, because once the uid is
        // nobody the process may no longer change its groups. If any step fails, the child reports
        // that instead of writing.
        if (::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0)
            outcome = outcomeOf(target);
        (void)!::write(ends[1], outcome.data(), outcome.size());
        ::_exit(0);
    }
    ::close(ends[1]);
    // The read loop ends at end of file. That comes only once the child has exited and the parent
    // has closed its own copy of the write end above.
    std::string outcome;
    char buffer[256];
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        outcome.append(buffer, static_cast<std::size_t>(got));
    ::close(ends[0]);
    ::waitpid(child, nullptr, 0);
    return outcome;
}

// One kind of thing at the chosen path: what stands there first, what the write ends with, and
// what must hold of the folder afterwards.
struct Case {
    const char* what;
    std::function<void(const fs::path& dir)> setUp;
    std::string name; // the path written, in the folder
    // Compared with outcomeOf's strings: "written", "read-only" or a strerror text.
    std::string outcome;
    std::function<void(const fs::path& dir)> check;
};

// The root run adds device nodes and a file owned by nobody. The ordinary run instead adds a
// world-writable file owned by root. Either way, the other user's file belongs to someone other
// than the writer.
std::vector<Case> cases(bool root) {
    std::vector<Case> table{
        {"nothing yet", [](const fs::path&) {}, "new.txt", "written",
         [](const fs::path& dir) { EXPECT_EQ(contents(dir / "new.txt"), report); }},
        {"a private file: replaced, still private",
         [](const fs::path& dir) { plant(dir / "private.txt", "old", 0600); }, "private.txt",
         "written",
         [](const fs::path& dir) {
             EXPECT_EQ(contents(dir / "private.txt"), report);
             // Masking to the permission bits makes a replacement that came out with a wider
             // default mode fail here.
             EXPECT_EQ(statusOf(dir / "private.txt").st_mode & 07777, 0600u);
         }},
        {"a read-only file: left as it was",
         [](const fs::path& dir) { plant(dir / "kept.txt", "old", 0444); }, "kept.txt", "read-only",
         [](const fs::path& dir) { EXPECT_EQ(contents(dir / "kept.txt"), "old"); }},
        {"a folder: refused", [](const fs::path& dir) { fs::create_directory(dir / "folder"); },
         "folder", std::strerror(EISDIR),
         [](const fs::path& dir) { EXPECT_TRUE(fs::is_empty(dir / "folder")); }},
        {"a link: its target replaced, the link kept",
         [](const fs::path& dir) {
             plant(dir / "target.txt", "old", 0644);
             fs::create_symlink("target.txt", dir / "link.txt");
         },
         "link.txt", "written",
         [](const fs::path& dir) {
             // symlink_status does not follow the link, so this shows the link itself was not
             // replaced by a regular file.
             EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "link.txt")));
             EXPECT_EQ(contents(dir / "target.txt"), report);
         }},
        {"a dangling link: its target made",
         [](const fs::path& dir) { fs::create_symlink("made.txt", dir / "dangling.txt"); },
         "dangling.txt", "written",
         [](const fs::path& dir) {
             EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "dangling.txt")));
             EXPECT_EQ(contents(dir / "made.txt"), report);
         }},
        {"a hard link: both names keep sharing the new text",
         [](const fs::path& dir) {
             // The old text is longer than the report, so a write that left old bytes past the new
             // end would show in second.txt.
             plant(dir / "first.txt", "an older and longer text", 0644);
             fs::create_hard_link(dir / "first.txt", dir / "second.txt");
         },
         "first.txt", "written",
         [](const fs::path& dir) {
             EXPECT_EQ(contents(dir / "second.txt"), report);
             // A link count of two means first.txt is still the inode second.txt names, not a new
             // file renamed into its place.
             EXPECT_EQ(statusOf(dir / "first.txt").st_nlink, 2u);
         }},
        {"a name as long as names get, whose temporary name would not fit", [](const fs::path&) {},
         std::string(230, 'r') + ".txt", "written",
         [](const fs::path& dir) {
             // 230 characters plus ".txt" is 234 bytes. That is within the usual 255-byte limit
             // for a name, but leaves little room for any suffix added to make a temporary name.
             EXPECT_EQ(contents(dir / (std::string(230, 'r') + ".txt")), report);
         }},
        {"a socket: never replaced",
         [](const fs::path& dir) {
             const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const std::string path = (dir / "socket").string();
             // sun_path is a fixed-size array; the check keeps the folder's path within it before
             // strcpy.
             ASSERT_LT(path.size(), sizeof address.sun_path);
             std::strcpy(address.sun_path, path.c_str());
             // The socket file stays after close. Opening such a file fails with ENXIO, the
             // outcome this case expects.
             ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(server);
             ::chmod(path.c_str(), 0777);
         },
         "socket", std::strerror(ENXIO),
         [](const fs::path& dir) { EXPECT_TRUE(fs::is_socket(dir / "socket")); }},
    };
    if (root) {
        // Devices made in the throw-away folder: a sink and a full disk, as /dev has them.
        const auto device = [](const char* name, unsigned minor) {
            return [name, minor](const fs::path& dir) {
                // Making device nodes needs root. Writes to the second device fail with ENOSPC,
                // which that case expects.
                ASSERT_EQ(::mknod((dir / name).c_str(), S_IFCHR | 0666, ::makedev(1, minor)), 0);
            };
        };
        const auto stillDevice = [](const char* name) {
            return [name](const fs::path& dir) {
                // S_ISCHR on the lstat result shows the node was written through, not replaced by
                // a regular file.
                EXPECT_TRUE(S_ISCHR(statusOf(dir / name).st_mode)) << name;
            };
        };
        table.push_back({"a sink device: written into, still a device", device("null", 3), "null",
                         "written", stillDevice("null")});
        table.push_back({"a full device: the failure told, still a device", device("full", 7),
                         "full", std::strerror(ENOSPC), stillDevice("full")});
        table.push_back({"another user's file: replaced, still theirs",
                         [](const fs::path& dir) {
                             plant(dir / "theirs.txt", "old", 0640);
                             // Planted by root and then given to nobody. The check wants both the
                             // owner and the 0640 mode kept after the replacement.
                             ASSERT_EQ(::chown((dir / "theirs.txt").c_str(), nobody, nobody), 0);
                         },
                         "theirs.txt", "written",
                         [](const fs::path& dir) {
                             EXPECT_EQ(contents(dir / "theirs.txt"), report);
                             EXPECT_EQ(statusOf(dir / "theirs.txt").st_uid, nobody);
                             EXPECT_EQ(statusOf(dir / "theirs.txt").st_mode & 07777, 0640u);
                         }});
    } else {
        table.push_back({"a shared file of another user: written over, still theirs",
                         [](const fs::path& dir) {
                             // The writer, nobody, may neither chown a replacement back to root
                             // nor rename over it as root's, so the owner stays 0 only if the file
                             // is written over in place; mode 0666 is what lets nobody write it at
                             // all.
                             plant(dir / "shared.txt", "old", 0666);
                             ASSERT_EQ(::chown((dir / "shared.txt").c_str(), 0, 0), 0);
                         },
                         "shared.txt", "written",
                         [](const fs::path& dir) {
                             EXPECT_EQ(contents(dir / "shared.txt"), report);
                             EXPECT_EQ(statusOf(dir / "shared.txt").st_uid, 0u);
                         }});
    }
    return table;
}

void runCases(bool root) {
    // Planted files belong to the writer itself: root in the root run, nobody in the ordinary one,
    // so a "private file" is the writer's own.
    plantOwner = root ? 0 : nobody;
    for (const Case& c : cases(root)) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        // The folder is fresh for each case so that cases never see each other's files. It is
        // opened to everyone so that the child running as nobody can create files in it.
        const fs::path dir = folder.path().toStdString();
        ::chmod(dir.c_str(), 0777);
        c.setUp(dir);
        EXPECT_EQ(root ? outcomeOf(dir / c.name) : outcomeAsOrdinaryUser(dir / c.name), c.outcome);
        c.check(dir);
        // Whatever happened, no temporary file is left.
        for (const fs::directory_entry& entry : fs::directory_iterator(dir))
            EXPECT_FALSE(entry.path().extension() == ".tmp") << entry.path();
    }
}

TEST(ChosenFile, TreatsEachKindOfPathAsTheUserExpectsAsRoot) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "making devices needs root";
    runCases(true);
}

TEST(ChosenFile, TreatsEachKindOfPathAsTheUserExpectsAsAnOrdinaryUser) {
    // This run also needs root, but only to fork a child that becomes nobody. The write itself
    // runs without root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "becoming another user needs root";
    runCases(false);
}

TEST(ChosenFile, WritesIntoAFifoThatHasAReader) {
    QTemporaryDir folder;
    const fs::path fifo = fs::path(folder.path().toStdString()) / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening the read end non-blocking first gives the FIFO a reader, so the write's own open
    // does not wait for one.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    writeChosenFile(fifo, report);
    // The report is far shorter than PIPE_BUF, so one read after the write gets all of it.
    std::string read(report.size(), '\0');
    EXPECT_EQ(::read(reader, read.data(), read.size()), ssize_t(report.size()));
    EXPECT_EQ(read, report);
    ::close(reader);
    // The FIFO must still be a FIFO, not replaced by a regular file.
    EXPECT_TRUE(fs::is_fifo(fifo));
}

} // namespace
