#include "logic/history/inventory_history.h"
#include "logic/parser/inventory_parser.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
    const LoadComparison first = recordLoadInFolder(
        dir, desktopWithDisks(1), parseSpecsJson(desktopWithDisks(1)), 100, "0.1.0");
    EXPECT_TRUE(first.firstLoad);
    const LoadComparison second = recordLoadInFolder(
        dir, desktopWithDisks(2), parseSpecsJson(desktopWithDisks(2)), 200, "0.2.0");
    ASSERT_TRUE(second.earlier);
    EXPECT_EQ(second.earlier->lastSeen, 100);

    const LoadedHistory loaded = loadHistoryFile(historyFileIn(dir));
    EXPECT_EQ(loaded.state, HistoryFileState::usable);
    ASSERT_EQ(loaded.history.entries.size(), 2u);
    EXPECT_EQ(loaded.history.entries[1], (HistoryEntry{200, 200, "0.2.0", desktopWithDisks(2)}));
    // Only the history itself is left: no temporary files.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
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

        const LoadComparison comparison = recordLoadInFolder(
            dir, desktopWithDisks(1), parseSpecsJson(desktopWithDisks(1)), 100, "0.1.0");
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

TEST(InventoryHistory, ALoadIsComparedEvenWhenTheHistoryCannotBeWritten) {
    QTemporaryDir folder;
    // A file where the settings folder should be.
    const std::string blocked = folder.filePath(QStringLiteral("blocked")).toStdString();
    put(blocked, "");
    const LoadComparison comparison =
        recordLoadInFolder(blocked + "/tessary", desktopWithDisks(1),
                           parseSpecsJson(desktopWithDisks(1)), 100, "0.1.0");
    EXPECT_TRUE(comparison.firstLoad);
    EXPECT_EQ(comparison.unchangedSince, 100);
    EXPECT_EQ(contents(blocked), "");
}

} // namespace
