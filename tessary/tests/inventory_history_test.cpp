#include "logic/history/history_place.h"
#include "logic/history/inventory_history.h"
#include "logic/parser/inventory_parser.h"
#include "platform/file_lock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stop_token>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

Json recordedDesktop() {
    std::ifstream in(TESSARY_TEST_DATA_DIR "/windows_desktop.json");
    return Json::parse(in);
}

// The desktop with `disks` disks of one model: each count is another state of the machine.
std::string desktopWithDisks(int disks, std::int64_t freeSpace = 411948040192) {
    Json document = recordedDesktop();
    document["disks"] = Json::array();
    for (int i = 0; i < disks; ++i)
        document["disks"].push_back({{"model", "Disk"}, {"size", 1000202273280}});
    document["volumes"][0]["free"] = freeSpace;
    return document.dump();
}

LoadComparison load(InventoryHistory& history, const std::string& text, std::int64_t now) {
    return recordLoad(history, text, parseSpecsJson(text), now, "0.1.0");
}

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void put(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(InventoryHistory, KeepsTheLastDistinctStatesAndComparesWithTheLatestThatDiffers) {
    InventoryHistory history;
    const LoadComparison first = load(history, desktopWithDisks(1), 100);
    EXPECT_TRUE(first.firstLoad);
    EXPECT_FALSE(first.earlier);
    EXPECT_EQ(first.unchangedSince, 100);

    // Only the free space moved: the same state. Seen again the same day it changes nothing; a
    // day later it is the state's latest look, with the newest text.
    const std::string fuller = desktopWithDisks(1, 5);
    const LoadComparison sameDay = load(history, fuller, 100 + 60);
    EXPECT_FALSE(sameDay.historyChanged);
    EXPECT_EQ(history.entries[0].lastSeen, 100);
    const std::int64_t nextDay = 100 + 86400;
    const LoadComparison again = load(history, fuller, nextDay);
    EXPECT_TRUE(again.historyChanged);
    EXPECT_FALSE(again.firstLoad);
    EXPECT_FALSE(again.earlier);
    EXPECT_EQ(again.unchangedSince, 100);
    ASSERT_EQ(history.entries.size(), 1u);
    EXPECT_EQ(history.entries[0].lastSeen, nextDay);
    EXPECT_EQ(history.entries[0].collectorText, fuller);

    // A disk added: compared with the state last seen the day before, and still on the next load.
    const std::int64_t added = nextDay + 100;
    for (const std::int64_t now : {added, added + 86400}) {
        const LoadComparison withDisk = load(history, desktopWithDisks(2), now);
        ASSERT_TRUE(withDisk.earlier);
        EXPECT_EQ(withDisk.earlier->lastSeen, nextDay);
        ASSERT_EQ(withDisk.earlier->changes.size(), 1u);
        EXPECT_EQ(withDisk.earlier->changes[0].kind, ChangeKind::added);
        EXPECT_EQ(withDisk.unchangedSince, added);
    }
    // Back to one disk the same day: a change is always kept, and the two-disk state is now the
    // one to compare with.
    const LoadComparison removed = load(history, desktopWithDisks(1), added + 86400 + 10);
    EXPECT_TRUE(removed.historyChanged);
    ASSERT_TRUE(removed.earlier);
    EXPECT_EQ(removed.earlier->lastSeen, added + 86400);
    EXPECT_EQ(removed.earlier->changes[0].kind, ChangeKind::removed);

    // Never more than the capacity: the oldest states go.
    for (int disks = 3; disks < 40; ++disks)
        load(history, desktopWithDisks(disks), added + 2 * 86400 + disks);
    ASSERT_EQ(history.entries.size(), InventoryHistory::capacity);
    EXPECT_EQ(history.entries.front().firstSeen,
              added + 2 * 86400 + 40 - std::int64_t(InventoryHistory::capacity));
    EXPECT_EQ(history.entries.back().firstSeen, added + 2 * 86400 + 39);
}

TEST(InventoryHistory, AReadingTooLargeToKeepIsComparedButNotKept) {
    const auto oversized = [](int disks) {
        Json document = Json::parse(desktopWithDisks(disks));
        document["padding"] = std::string(InventoryHistory::entryLimit, ' ');
        return document.dump();
    };
    InventoryHistory none;
    const LoadComparison firstEver = load(none, oversized(1), 50);
    EXPECT_TRUE(firstEver.firstLoad);
    EXPECT_FALSE(firstEver.earlier);
    EXPECT_TRUE(none.entries.empty());

    InventoryHistory history;
    load(history, desktopWithDisks(1), 100);
    const LoadComparison changed = load(history, oversized(2), 100 + 86400);
    EXPECT_FALSE(changed.historyChanged);
    ASSERT_TRUE(changed.earlier);
    EXPECT_EQ(changed.earlier->lastSeen, 100);
    ASSERT_EQ(changed.earlier->changes.size(), 1u);
    EXPECT_EQ(changed.earlier->changes[0].kind, ChangeKind::added);
    // The kept state, seen again: unchanged since it was first seen, not since this reading.
    const LoadComparison same = load(history, oversized(1), 100 + 2 * 86400);
    EXPECT_FALSE(same.earlier);
    EXPECT_EQ(same.unchangedSince, 100);
    ASSERT_EQ(history.entries.size(), 1u);
    EXPECT_EQ(history.entries[0].lastSeen, 100);
}

TEST(InventoryHistory, RoundTripsThroughItsFileAndRecordsInAFolder) {
    QTemporaryDir folder;
    const std::string dir = folder.filePath(QStringLiteral("new/tessary")).toStdString();
    const HistoryPlace place{historyFileIn(dir)};
    const LoadComparison first =
        recordLoadIn(place, desktopWithDisks(1), parseSpecsJson(desktopWithDisks(1)), 100, "0.1.0");
    EXPECT_TRUE(first.firstLoad);
    const LoadComparison second =
        recordLoadIn(place, desktopWithDisks(2), parseSpecsJson(desktopWithDisks(2)), 200, "0.2.0");
    ASSERT_TRUE(second.earlier);
    EXPECT_EQ(second.earlier->lastSeen, 100);

    const LoadedHistory loaded = loadHistoryFile(historyFileIn(dir));
    EXPECT_EQ(loaded.state, HistoryFileState::usable);
    ASSERT_EQ(loaded.history.entries.size(), 2u);
    EXPECT_EQ(loaded.history.entries[1],
              (HistoryEntry{200, 200, "0.2.0", desktopWithDisks(2), ""}));
    // Only the history and its lock are left: no temporary files.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST(InventoryHistory, SetsAsideWhatIsNotItsOwnAndLeavesANewerOneAlone) {
    const std::string oversized = std::string(InventoryHistory::fileLimit + 1, ' ');
    const struct {
        const char* name;
        std::string text;
        HistoryFileState state;
    } cases[] = {
        {"not JSON", "{\"kind\":\"tessary.history\",\"ver", HistoryFileState::setAside},
        {"another document", R"({"locale":"de","themeMode":1})", HistoryFileState::setAside},
        {"an entry of the wrong shape",
         R"({"kind":"tessary.history","version":1,"entries":[{"firstSeen":"x"}]})",
         HistoryFileState::setAside},
        {"too large", oversized, HistoryFileState::setAside},
        {"newer", R"({"kind":"tessary.history","version":2,"entries":"elsewhere"})",
         HistoryFileState::newer},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        const std::string dir = folder.path().toStdString();
        const fs::path file = historyFileIn(dir);
        put(file, c.text);

        const LoadComparison comparison = recordLoadIn(
            {file}, desktopWithDisks(1), parseSpecsJson(desktopWithDisks(1)), 100, "0.1.0");
        EXPECT_TRUE(comparison.firstLoad) << c.name;
        if (c.state == HistoryFileState::setAside) {
            EXPECT_EQ(contents(fs::path(file) += ".corrupt"), c.text) << c.name;
            EXPECT_EQ(loadHistoryFile(file).history.entries.size(), 1u) << c.name;
        } else {
            EXPECT_EQ(contents(file), c.text) << c.name;
            EXPECT_FALSE(fs::exists(fs::path(file) += ".corrupt")) << c.name;
        }
    }
}

TEST(InventoryHistory, SetAsideHistoriesNeverReplaceEachOther) {
    QTemporaryDir folder;
    const fs::path file = historyFileIn(folder.path().toStdString());
    const std::string damaged[] = {"{\"first", "{\"second", "{\"third"};
    for (const std::string& text : damaged) {
        put(file, text);
        EXPECT_EQ(loadHistoryFile(file).state, HistoryFileState::setAside);
    }
    EXPECT_EQ(contents(fs::path(file) += ".corrupt"), damaged[0]);
    EXPECT_EQ(contents(fs::path(file) += ".1.corrupt"), damaged[1]);
    EXPECT_EQ(contents(fs::path(file) += ".2.corrupt"), damaged[2]);
}

// With the lock held elsewhere for too long, a record compares with the history as it is and
// changes nothing; once asked to stop, it stops waiting at once.
TEST(InventoryHistory, ARecordThatCannotHaveTheLockOnlyReads) {
    QTemporaryDir folder;
    const fs::path file = historyFileIn(folder.path().toStdString());
    recordLoadIn({file}, desktopWithDisks(1), parseSpecsJson(desktopWithDisks(1)), 100, "0.1.0");
    const std::string before = contents(file);
    std::optional<FileLock> held =
        FileLock::acquire(fs::path(file) += ".lock", std::chrono::milliseconds(0));
    ASSERT_TRUE(held);

    std::stop_source stop;
    stop.request_stop();
    const LoadComparison comparison =
        recordLoadIn({file}, desktopWithDisks(2), parseSpecsJson(desktopWithDisks(2)), 100 + 86400,
                     "0.1.0", stop.get_token());
    ASSERT_TRUE(comparison.earlier);
    EXPECT_EQ(comparison.earlier->lastSeen, 100);
    EXPECT_FALSE(comparison.historyProblem.empty());
    EXPECT_EQ(contents(file), before);
}

// A home folder shared by two machines: each is compared with its own states only; the states
// kept before machines were told apart are taken as the first machine's that records.
TEST(InventoryHistory, EachMachineIsComparedWithItsOwnStatesOnly) {
    InventoryHistory history;
    load(history, desktopWithDisks(1), 100); // kept before machines were told apart
    const auto look = [&](const char* machine, int disks, std::int64_t day) {
        const std::string text = desktopWithDisks(disks);
        return recordLoad(history, text, parseSpecsJson(text), 100 + day * 86400, "0.1.0", machine);
    };
    const LoadComparison firstOfA = look("a", 1, 1);
    EXPECT_FALSE(firstOfA.firstLoad);
    EXPECT_FALSE(firstOfA.earlier);
    EXPECT_EQ(firstOfA.unchangedSince, 100);

    const LoadComparison firstOfB = look("b", 3, 2);
    EXPECT_TRUE(firstOfB.firstLoad);
    EXPECT_FALSE(firstOfB.earlier);

    // A unchanged, though the latest state in the file is B's.
    EXPECT_FALSE(look("a", 1, 3).earlier);
    const LoadComparison changedB = look("b", 2, 4);
    ASSERT_TRUE(changedB.earlier);
    EXPECT_EQ(changedB.earlier->lastSeen, 100 + 2 * 86400);

    // Each machine keeps its own number of states.
    for (int day = 5; day < 5 + int(InventoryHistory::capacity) + 3; ++day)
        look("b", day, day);
    std::size_t ofA = 0;
    for (const HistoryEntry& entry : historyFromDocument(historyDocument(history)).entries)
        ofA += entry.machine == "a";
    EXPECT_EQ(ofA, 1u);
    EXPECT_EQ(history.entries.size(), 1 + InventoryHistory::capacity);
}

// What is written is always read back: a collector output of escapes takes far more room in the
// file than its own size, and the file never grows past what is read.
TEST(InventoryHistory, TheFileWrittenNeverExceedsWhatIsRead) {
    const auto escaped = [](int disks, std::size_t size) {
        Json document = Json::parse(desktopWithDisks(disks));
        document["volumes"][0]["label"] = std::string(size, '\\');
        return document.dump();
    };
    // Small enough as read, too large once escaped: compared, not kept.
    InventoryHistory history;
    const std::string tooLarge = escaped(1, InventoryHistory::entryLimit * 3 / 8);
    ASSERT_LE(tooLarge.size(), InventoryHistory::entryLimit);
    load(history, tooLarge, 100);
    EXPECT_TRUE(history.entries.empty());

    // Many entries just within the entry limit, of several machines: the file keeps those seen
    // last that fit, the latest load's among them.
    for (int i = 0; i < 3 * int(InventoryHistory::capacity); ++i) {
        const std::string text = escaped(i + 1, InventoryHistory::entryLimit / 4 - 3000);
        recordLoad(history, text, parseSpecsJson(text), 100 + i * 86400, "0.1.0",
                   std::to_string(i % 3));
    }
    const std::string document = historyDocument(history);
    EXPECT_LE(document.size(), InventoryHistory::fileLimit);
    const InventoryHistory read = historyFromDocument(document);
    ASSERT_FALSE(read.entries.empty());
    EXPECT_LT(read.entries.size(), history.entries.size());
    EXPECT_EQ(read.entries.back(), history.entries.back());
}

// A history kept where an earlier version kept it, beside the settings, is moved once into its
// place with all its states; a history already in its place is never replaced by it.
TEST(InventoryHistory, AFormerHistoryIsMovedOnceWithoutLoss) {
    QTemporaryDir folder;
    const fs::path former = historyFileIn(folder.filePath(QStringLiteral("config")).toStdString());
    fs::create_directories(former.parent_path());
    InventoryHistory earlier;
    load(earlier, desktopWithDisks(1), 100);
    load(earlier, desktopWithDisks(2), 100 + 86400);
    saveHistoryFile(former, earlier);

    const HistoryPlace place{historyFileIn(folder.filePath(QStringLiteral("state")).toStdString()),
                             "this machine", former};
    const LoadComparison comparison = recordLoadIn(
        place, desktopWithDisks(3), parseSpecsJson(desktopWithDisks(3)), 100 + 2 * 86400, "0.1.0");
    ASSERT_TRUE(comparison.earlier);
    EXPECT_EQ(comparison.earlier->lastSeen, 100 + 86400);
    EXPECT_FALSE(fs::exists(former));
    const InventoryHistory moved = loadHistoryFile(place.file).history;
    ASSERT_EQ(moved.entries.size(), 3u);
    EXPECT_EQ(moved.entries[0].machine, "this machine");

    // An earlier version that ran again since keeps its own file: the moved history stays.
    saveHistoryFile(former, earlier);
    recordLoadIn(place, desktopWithDisks(3), parseSpecsJson(desktopWithDisks(3)), 100 + 3 * 86400,
                 "0.1.0");
    EXPECT_EQ(loadHistoryFile(place.file).history.entries.size(), 3u);
    EXPECT_TRUE(fs::exists(former));
}

TEST(InventoryHistory, ALoadIsComparedEvenWhenTheHistoryCannotBeWritten) {
    QTemporaryDir folder;
    // A file where the settings folder should be.
    const std::string blocked = folder.filePath(QStringLiteral("blocked")).toStdString();
    put(blocked, "");
    const LoadComparison comparison =
        recordLoadIn({historyFileIn(blocked + "/tessary")}, desktopWithDisks(1),
                     parseSpecsJson(desktopWithDisks(1)), 100, "0.1.0");
    EXPECT_TRUE(comparison.firstLoad);
    EXPECT_EQ(comparison.unchangedSince, 100);
    EXPECT_EQ(contents(blocked), "");
}

} // namespace
