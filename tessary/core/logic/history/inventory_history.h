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

// One state of a machine as loads found it: the collector's JSON text as read, the program
// version that read it, and when loads first and last found the machine so (seconds since
// 1970-01-01 UTC). Loads that differ only in values that move by themselves are one state.
// `machine` is the machine's key (machineKey()), empty where the system told none; a home folder
// shared by several machines holds the states of each, and each is compared only with its own.
struct HistoryEntry {
    std::int64_t firstSeen = 0;
    std::int64_t lastSeen = 0;
    std::string program;
    std::string collectorText;
    std::string machine;

    bool operator==(const HistoryEntry&) const = default;
};

// The machines' last distinct states, in the order they were last seen, oldest first.
struct InventoryHistory {
    // States kept of each machine.
    static constexpr std::size_t capacity = 20;
    // A collector output is a few kilobytes; one whose text takes more in the file is not kept.
    static constexpr std::size_t entryLimit = 128 * 1024;
    // What is read of the file. The document written never exceeds it: the states seen longest
    // ago are left out of it until it fits.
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
    bool firstLoad = false;          // no state of this machine was known before this load
    bool historyChanged = false;     // the history must be written again
    // Why the history was not used this time, in words; empty when it was (or could only not be
    // written, which costs the next comparison and is not worth a word).
    std::string historyProblem;
};

// Adds a load of `machine` to the history: it extends the machine's latest state when nothing
// but volatile values changed, else it becomes the machine's latest state and its oldest beyond
// the capacity is dropped. States of other machines are kept and never compared with; states
// without a machine, kept before machines were told apart, are taken as this machine's. Returns
// the comparison for the load. An unchanged machine seen again on the same local day changes
// nothing: the history keeps days, not every look, and a load that finds nothing new costs no
// write.
LoadComparison recordLoad(InventoryHistory& history, std::string_view collectorText,
                          const Tessary& inventory, std::int64_t now, std::string_view program,
                          std::string_view machine = {});

// The history's file in a folder (UTF-8).
std::filesystem::path historyFileIn(std::string_view folder);

// The history's document, holding the entries seen last that fit within fileLimit, and the
// history of one; throws std::runtime_error for a text that is not a history of this program.
std::string historyDocument(const InventoryHistory& history);
InventoryHistory historyFromDocument(std::string_view text);

// The outcome of loading the history file.
enum class HistoryFileState {
    usable,     // read, or missing: entries may be added and written
    setAside,   // read but corrupt or foreign: renamed to "<file>.corrupt", or "<file>.<n>.corrupt"
                // when that is taken (set-aside files never replace each other); empty
    newer,      // written by a newer program: left alone, and not to be written
    unreadable, // could not be read (no permission, an I/O error): left alone, and not written
};

struct LoadedHistory {
    InventoryHistory history;
    HistoryFileState state = HistoryFileState::usable;
    std::string problem; // why an unreadable history could not be read
};

// Whether loadHistoryFile() may set a corrupt history aside.
enum class SetAside { allowed, never };

// Reads the history file, at most fileLimit bytes; a FIFO or a device is not waited for. Never
// throws: whatever cannot be used starts an empty history.
LoadedHistory loadHistoryFile(const std::filesystem::path& file,
                              SetAside setAside = SetAside::allowed);

// Writes the history durably through a temporary file of this write's own and a rename, creating
// the folder. Throws std::system_error or std::filesystem::filesystem_error.
void saveHistoryFile(const std::filesystem::path& file, const InventoryHistory& history);
