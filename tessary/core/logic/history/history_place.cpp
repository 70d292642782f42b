#include "logic/history/history_place.h"

#include "platform/bounded_read.h"
#include "platform/file_lock.h"
#include "platform/machine_identity.h"
#include "platform/replace_file.h"
#include "platform/utf8_path.h"
#include "settings/settings_folder.h"

#include <system_error>

namespace {

std::filesystem::path lockFileOf(const std::filesystem::path& file) {
    std::filesystem::path lock = file;
    return lock += ".lock";
}

// Moves a history kept where an earlier version kept it into its place, once: only while its
// place is empty, so that a later history is never replaced by an older one. Where the two are
// on different disks the history is copied, durably, before the old one is removed.
void moveFormerHistory(const HistoryPlace& place) {
    std::error_code error;
    if (place.formerFile.empty() ||
        std::filesystem::symlink_status(place.file, error).type() !=
            std::filesystem::file_type::not_found ||
        !std::filesystem::is_regular_file(std::filesystem::symlink_status(place.formerFile, error)))
        return;
    std::filesystem::rename(place.formerFile, place.file, error);
    if (!error)
        return;
    try {
        replaceFileDurably(place.file,
                           readRegularFile(place.formerFile, InventoryHistory::fileLimit));
        std::filesystem::remove(place.formerFile, error);
    } catch (const std::exception&) {
        // Left where it is, for the next load to try again.
    }
}

} // namespace

std::optional<HistoryPlace> thisMachinesHistoryPlace(std::string_view appId) {
    const std::optional<std::string> folder = stateFolder(appId);
    if (!folder)
        return std::nullopt;
    HistoryPlace place{historyFileIn(*folder), machineKey("tessary history")};
    if (std::filesystem::path former = historyFileIn(settingsFolder(appId)); former != place.file)
        place.formerFile = std::move(former);
    return place;
}

LoadComparison recordLoadIn(const HistoryPlace& place, std::string_view collectorText,
                            const Tessary& inventory, std::int64_t now, std::string_view program,
                            std::stop_token stop) {
    std::error_code error;
    std::filesystem::create_directories(place.file.parent_path(), error);
    std::optional<FileLock> lock;
    bool busy = false;
    try {
        lock = FileLock::acquire(lockFileOf(place.file), historyLockPatience, stop);
        busy = !lock;
    } catch (const std::system_error&) {
        // No lock file can be made where the history is: nor can the history be written there.
    }
    if (lock)
        moveFormerHistory(place);
    LoadedHistory loaded = loadHistoryFile(place.file, lock ? SetAside::allowed : SetAside::never);
    LoadComparison comparison =
        recordLoad(loaded.history, collectorText, inventory, now, program, place.machine);
    if (loaded.state == HistoryFileState::unreadable)
        comparison.historyProblem = "the history was left as it is: " + loaded.problem;
    else if (busy)
        comparison.historyProblem = "the history is in use by another program; this load was "
                                    "compared but not kept";
    const bool writable =
        loaded.state == HistoryFileState::usable || loaded.state == HistoryFileState::setAside;
    if (lock && writable && comparison.historyChanged) {
        try {
            saveHistoryFile(place.file, loaded.history);
        } catch (const std::exception&) {
            // A read-only or full disk costs the next comparison, not this load.
        }
    }
    return comparison;
}
