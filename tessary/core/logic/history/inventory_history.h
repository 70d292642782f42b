#pragma once

#include "logic/changes/inventory_changes.h"
#include "logic/models/tessary.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One state of the machine as loads found it: the collector's JSON text as read, the program
// version that read it, and when loads first and last found the machine so (seconds since
// 1970-01-01 UTC). Loads that differ only in values that move by themselves are one state.
struct HistoryEntry {
    std::int64_t firstSeen = 0;
    std::int64_t lastSeen = 0;
    std::string program;
    std::string collectorText;

    bool operator==(const HistoryEntry&) const = default;
};

// The machine's last distinct states, oldest first.
struct InventoryHistory {
    static constexpr std::size_t capacity = 20;
    // A collector output is a few kilobytes; a larger one is not kept, so that the file stays
    // within its read limit.
    static constexpr std::size_t entryLimit = 128 * 1024;
    static constexpr std::size_t fileLimit = 4 * 1024 * 1024;

    std::vector<HistoryEntry> entries;
};

// What a load is compared with: the latest earlier state that differs from it, with the changes
// from there; none on the first load, or while the machine has shown no other state.
struct EarlierState {
    std::int64_t lastSeen = 0;
    Tessary inventory;
    InventoryChanges changes;
};

struct LoadComparison {
    std::optional<EarlierState> earlier;
    std::int64_t unchangedSince = 0; // when loads first found the machine as it is now
    bool firstLoad = false;          // no state was known before this load
    bool historyChanged = false;     // the history must be written again
};

// Adds a load to the history: it extends the latest state when nothing but volatile values
// changed, else it becomes the latest state and the oldest beyond the capacity is dropped.
// Returns the comparison for the load. An unchanged machine seen again on the same local day
// changes nothing: the history keeps days, not every look, and a load that finds nothing new
// costs no write.
LoadComparison recordLoad(InventoryHistory& history, std::string_view collectorText,
                          const Tessary& inventory, std::int64_t now, std::string_view program);

// The history's file in a settings folder (UTF-8).
std::filesystem::path historyFileIn(std::string_view folder);

// The history's document, and the history of one; throws std::runtime_error for a text that is
// not a history of this program.
std::string historyDocument(const InventoryHistory& history);
InventoryHistory historyFromDocument(std::string_view text);

// The outcome of loading the history file.
enum class HistoryFileState {
    usable,   // read, or missing: entries may be added and written
    setAside, // corrupt or foreign: renamed to "<file>.corrupt" (replacing an older one); empty
    newer,    // written by a newer program: left alone, and not to be written
};

struct LoadedHistory {
    InventoryHistory history;
    HistoryFileState state = HistoryFileState::usable;
};

// Reads the history file, at most fileLimit bytes; a FIFO or a device is not waited for. Never
// throws: whatever cannot be read starts an empty history.
LoadedHistory loadHistoryFile(const std::filesystem::path& file);

// Writes the history durably through a temporary file of this write's own and a rename, creating
// the folder. Throws std::system_error or std::filesystem::filesystem_error.
void saveHistoryFile(const std::filesystem::path& file, const InventoryHistory& history);

// A load of this machine, recorded in the history file in `folder`: read, updated, written.
// The comparison is given even when the file cannot be written.
LoadComparison recordLoadInFolder(std::string_view folder, std::string_view collectorText,
                                  const Tessary& inventory, std::int64_t now,
                                  std::string_view program);
