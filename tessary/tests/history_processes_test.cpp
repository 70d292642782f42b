// The history as processes share it: many records at once, and a record by a user who may not
// read the history. Each record is a process of its own, made with fork().

#include "logic/history/history_place.h"
#include "logic/parser/inventory_parser.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <grp.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The recorded desktop with `disks` disks: each count is another state of the machine.
std::string desktopWithDisks(int disks) {
    std::ifstream in(TESSARY_TEST_DATA_DIR "/windows_desktop.json");
    Json document = Json::parse(in);
    document["disks"] = Json::array();
    for (int i = 0; i < disks; ++i)
        document["disks"].push_back({{"model", "Disk"}, {"size", 1000202273280}});
    return document.dump();
}

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A valid history this user may not read is no reason to lose it: it is left as it is, the load
// is compared with nothing and the reason given.
TEST(HistoryProcesses, AnUnreadableHistoryIsLeftAlone) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "reading as another user needs root";
    QTemporaryDir folder;
    ::chmod(folder.path().toLocal8Bit().constData(), 0777);
    const fs::path file = historyFileIn(folder.path().toStdString());
    recordLoadIn({file}, desktopWithDisks(1), parseSpecsJson(desktopWithDisks(1)), 100, "0.1.0");
    const std::string before = contents(file);
    ::chmod(file.c_str(), 0);

    // An ordinary user's record, in a process of its own; it tells what it found on a pipe.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        std::string found = "not run";
        if (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0) {
            const LoadComparison comparison =
                recordLoadIn({file}, desktopWithDisks(2), parseSpecsJson(desktopWithDisks(2)),
                             100 + 86400, "0.1.0");
            found =
                (comparison.firstLoad ? "first load: " : "compared: ") + comparison.historyProblem;
        }
        (void)!::write(ends[1], found.data(), found.size());
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string found;
    char buffer[512];
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        found.append(buffer, std::size_t(got));
    ::close(ends[0]);
    ::waitpid(child, nullptr, 0);

    EXPECT_TRUE(found.starts_with("first load: the history was left as it is: ")) << found;
    EXPECT_NE(found.find("Permission denied"), std::string::npos) << found;
    EXPECT_EQ(contents(file), before);
    EXPECT_FALSE(fs::exists(fs::path(file) += ".corrupt"));
}

// Twenty records at once, each of another state: with the history locked while each reads,
// changes and writes it, none is lost.
TEST(HistoryProcesses, RecordsMadeAtOnceByManyProcessesAreAllKept) {
    QTemporaryDir folder;
    const fs::path file = historyFileIn(folder.path().toStdString());
    const int records = int(InventoryHistory::capacity);
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int i = 1; i <= records; ++i) {
        const std::string text = desktopWithDisks(i);
        const Tessary inventory = parseSpecsJson(text);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(start[1]);
            char go;
            (void)!::read(start[0], &go, 1); // returns when the parent closes its end
            recordLoadIn({file}, text, inventory, 100 + i * 86400, "0.1.0");
            ::_exit(0);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(loadHistoryFile(file).history.entries.size(), std::size_t(records));
}

} // namespace
