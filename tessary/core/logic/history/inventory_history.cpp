#include "logic/history/inventory_history.h"

#include "logic/parser/inventory_parser.h"
#include "platform/bounded_read.h"
#include "platform/replace_file.h"
#include "platform/this_computer.h"
#include "platform/utf8_path.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <system_error>
#include <utility>

using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view documentKind = "tessary.history";
constexpr int documentVersion = 1;

// The document was written by a later version of the program, which may know more than this one.
class NewerHistoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::optional<Tessary> parsedState(const HistoryEntry& entry) {
    try {
        return parseSpecsJson(entry.collectorText);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool sameLocalDay(std::int64_t a, std::int64_t b) {
    const LocalDateTime first = localDateTime(a);
    const LocalDateTime second = localDateTime(b);
    return first.year == second.year && first.month == second.month && first.day == second.day;
}

bool sameState(const HistoryEntry& entry, const Tessary& inventory) {
    const std::optional<Tessary> earlier = parsedState(entry);
    return earlier && compareInventories(*earlier, inventory).empty();
}

// The latest of the first `searched` states that differs from `inventory`, with the changes.
std::optional<EarlierState> latestDifferentState(const InventoryHistory& history,
                                                 const Tessary& inventory, std::size_t searched) {
    for (std::size_t i = searched; i-- > 0;) {
        const std::optional<Tessary> earlier = parsedState(history.entries[i]);
        if (!earlier)
            continue;
        InventoryChanges changes = compareInventories(*earlier, inventory);
        if (!changes.empty())
            return EarlierState{history.entries[i].lastSeen, *earlier, std::move(changes)};
    }
    return std::nullopt;
}

std::int64_t requiredInteger(const Json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_number_integer())
        throw std::runtime_error(std::string("an entry has no ") + name);
    return it->get<std::int64_t>();
}

std::string requiredText(const Json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_string())
        throw std::runtime_error(std::string("an entry has no ") + name);
    return it->get<std::string>();
}

void setAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".corrupt";
    std::error_code ignored;
    std::filesystem::rename(file, aside, ignored);
}

} // namespace

LoadComparison recordLoad(InventoryHistory& history, std::string_view collectorText,
                          const Tessary& inventory, std::int64_t now, std::string_view program) {
    LoadComparison comparison;
    comparison.firstLoad = history.entries.empty();
    if (collectorText.size() > InventoryHistory::entryLimit) {
        // Too large to keep, but still compared with what is kept: "no changes since" is said
        // only of a state that was seen before.
        comparison.earlier = latestDifferentState(history, inventory, history.entries.size());
        const bool seenBefore =
            !history.entries.empty() && sameState(history.entries.back(), inventory);
        comparison.unchangedSince = seenBefore ? history.entries.back().firstSeen : now;
        return comparison;
    }
    HistoryEntry load{now, now, std::string(program), std::string(collectorText)};
    comparison.historyChanged = true;
    if (!history.entries.empty() && sameState(history.entries.back(), inventory)) {
        HistoryEntry& latest = history.entries.back();
        comparison.historyChanged = !sameLocalDay(latest.lastSeen, now);
        if (comparison.historyChanged) {
            load.firstSeen = latest.firstSeen;
            latest = std::move(load);
        }
    } else {
        history.entries.push_back(std::move(load));
        if (history.entries.size() > InventoryHistory::capacity)
            history.entries.erase(history.entries.begin(),
                                  history.entries.end() - InventoryHistory::capacity);
    }
    // The newest state is this load's own.
    comparison.earlier = latestDifferentState(history, inventory, history.entries.size() - 1);
    comparison.unchangedSince = history.entries.back().firstSeen;
    return comparison;
}

std::filesystem::path historyFileIn(std::string_view folder) {
    return pathFromUtf8(folder) / "history.json";
}

std::string historyDocument(const InventoryHistory& history) {
    Json entries = Json::array();
    for (const HistoryEntry& entry : history.entries)
        entries.push_back({{"firstSeen", entry.firstSeen},
                           {"lastSeen", entry.lastSeen},
                           {"program", entry.program},
                           {"collector", entry.collectorText}});
    const Json document{
        {"kind", documentKind}, {"version", documentVersion}, {"entries", std::move(entries)}};
    return document.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

InventoryHistory historyFromDocument(std::string_view text) {
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_object() || document.value("kind", "") != documentKind)
        throw std::runtime_error("not a history of this program");
    const auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer())
        throw std::runtime_error("the history has no version");
    if (version->get<std::int64_t>() > documentVersion)
        throw NewerHistoryError("the history is of a newer version");
    const auto entries = document.find("entries");
    if (entries == document.end() || !entries->is_array())
        throw std::runtime_error("the history has no entries");
    InventoryHistory history;
    for (const Json& entry : *entries) {
        if (!entry.is_object())
            throw std::runtime_error("an entry is not an object");
        HistoryEntry read{requiredInteger(entry, "firstSeen"), requiredInteger(entry, "lastSeen"),
                          requiredText(entry, "program"), requiredText(entry, "collector")};
        if (read.collectorText.size() <= InventoryHistory::entryLimit)
            history.entries.push_back(std::move(read));
    }
    if (history.entries.size() > InventoryHistory::capacity)
        history.entries.erase(history.entries.begin(),
                              history.entries.end() - InventoryHistory::capacity);
    return history;
}

LoadedHistory loadHistoryFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error)))
        return {};
    try {
        return {historyFromDocument(readRegularFile(file, InventoryHistory::fileLimit)),
                HistoryFileState::usable};
    } catch (const NewerHistoryError&) {
        return {{}, HistoryFileState::newer};
    } catch (const std::exception&) {
        // Too large, not a regular file, not JSON or not ours: kept aside for a look, and the
        // history starts again.
        setAside(file);
        return {{}, HistoryFileState::setAside};
    }
}

void saveHistoryFile(const std::filesystem::path& file, const InventoryHistory& history) {
    std::filesystem::create_directories(file.parent_path());
    replaceFileDurably(file, historyDocument(history));
}

LoadComparison recordLoadInFolder(std::string_view folder, std::string_view collectorText,
                                  const Tessary& inventory, std::int64_t now,
                                  std::string_view program) {
    const std::filesystem::path file = historyFileIn(folder);
    LoadedHistory loaded = loadHistoryFile(file);
    const LoadComparison comparison =
        recordLoad(loaded.history, collectorText, inventory, now, program);
    if (comparison.historyChanged && loaded.state != HistoryFileState::newer) {
        try {
            saveHistoryFile(file, loaded.history);
        } catch (const std::exception&) {
            // A read-only or full disk costs the next comparison, not this load.
        }
    }
    return comparison;
}
