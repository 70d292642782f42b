#pragma once

#include "logic/history/inventory_history.h"

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

// Where the history is kept, and whose it is.
struct HistoryPlace {
    std::filesystem::path file;
    std::string machine = {}; // this machine's key; empty when the system tells none
    // Where an earlier version kept the history: moved to `file` once, when `file` is missing.
    std::filesystem::path formerFile = {};
};

// This user's history of this machine: history.json in the state folder (stateFolder()), moved
// there from the settings folder where earlier versions kept it; nothing where the system gives
// no state folder, for missingStateFolderReason().
std::optional<HistoryPlace> thisMachinesHistoryPlace(std::string_view appId);

// How long a record waits for another process's record of the same history before it goes on
// without the history.
inline constexpr std::chrono::seconds historyLockPatience{10};

// A load of this machine, recorded in the history at `place`: read, updated, written, with the
// history locked against the records of other processes and threads meanwhile (a lock file
// beside it), so that no record's load is lost. The comparison is given even when the file
// cannot be written; when the lock is not had within historyLockPatience, or once `stop` is
// requested, the history is only read and historyProblem says so.
LoadComparison recordLoadIn(const HistoryPlace& place, std::string_view collectorText,
                            const Tessary& inventory, std::int64_t now, std::string_view program,
                            std::stop_token stop = {});
