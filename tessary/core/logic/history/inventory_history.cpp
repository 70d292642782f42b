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

// The states of one machine, oldest first.
std::vector<HistoryEntry*> statesOf(InventoryHistory& history, std::string_view machine) {
    std::vector<HistoryEntry*> states;
    for (HistoryEntry& entry : history.entries)
        if (entry.machine == machine)
            states.push_back(&entry);
    return states;
}

// The latest of the first `searched` states that differs from `inventory`, with the changes.
std::optional<EarlierState> latestDifferentState(const std::vector<HistoryEntry*>& states,
                                                 const Tessary& inventory, std::size_t searched) {
    for (std::size_t i = searched; i-- > 0;) {
        const std::optional<Tessary> earlier = parsedState(*states[i]);
        if (!earlier)
            continue;
        InventoryChanges changes = compareInventories(*earlier, inventory);
        if (!changes.empty())
            return EarlierState{states[i]->lastSeen, *earlier, std::move(changes)};
    }
    return std::nullopt;
}

// An entry as the document holds it, and the bytes it takes there.
Json entryObject(const HistoryEntry& entry) {
    Json object{{"firstSeen", entry.firstSeen},
                {"lastSeen", entry.lastSeen},
                {"program", entry.program},
                {"collector", entry.collectorText}};
    if (!entry.machine.empty())
        object["machine"] = entry.machine;
    return object;
}

std::string dumped(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The bytes a collector output takes in the document, escapes included: what the read limit
// bounds.
std::size_t documentSize(std::string_view collectorText) {
    return dumped(Json(std::string(collectorText))).size();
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

// "<file>.corrupt", else the first free "<file>.<n>.corrupt": one history set aside never
// replaces another. Records hold the history's lock, so no other record takes the name meanwhile.
void putAside(const std::filesystem::path& file) {
    for (int n = 0; n < 1000; ++n) {
        std::filesystem::path aside = file;
        aside += n == 0 ? std::string(".corrupt") : '.' + std::to_string(n) + ".corrupt";
        std::error_code error;
        if (std::filesystem::symlink_status(aside, error).type() !=
            std::filesystem::file_type::not_found)
            continue;
        std::filesystem::rename(file, aside, error);
        return;
    }
}

} // namespace

LoadComparison recordLoad(InventoryHistory& history, std::string_view collectorText,
                          const Tessary& inventory, std::int64_t now, std::string_view program,
                          std::string_view machine) {
    for (HistoryEntry& entry : history.entries)
        if (entry.machine.empty())
            entry.machine = machine;
    std::vector<HistoryEntry*> states = statesOf(history, machine);
    LoadComparison comparison;
    comparison.firstLoad = states.empty();
    if (documentSize(collectorText) > InventoryHistory::entryLimit) {
        // Too large to keep, but still compared with what is kept: "no changes since" is said
        // only of a state that was seen before.
        comparison.earlier = latestDifferentState(states, inventory, states.size());
        const bool seenBefore = !states.empty() && sameState(*states.back(), inventory);
        comparison.unchangedSince = seenBefore ? states.back()->firstSeen : now;
        return comparison;
    }
    HistoryEntry load{now, now, std::string(program), std::string(collectorText),
                      std::string(machine)};
    comparison.historyChanged = true;
    if (!states.empty() && sameState(*states.back(), inventory)) {
        HistoryEntry& latest = *states.back();
        comparison.historyChanged = !sameLocalDay(latest.lastSeen, now);
        if (comparison.historyChanged) {
            // Seen again: the state goes last, among the states seen latest.
            load.firstSeen = latest.firstSeen;
            std::erase_if(history.entries,
                          [&](const HistoryEntry& entry) { return &entry == &latest; });
            history.entries.push_back(std::move(load));
        }
    } else {
        history.entries.push_back(std::move(load));
        if (states.size() + 1 > InventoryHistory::capacity) {
            const std::size_t dropped = states.size() + 1 - InventoryHistory::capacity;
            std::size_t seen = 0;
            std::erase_if(history.entries, [&](const HistoryEntry& entry) {
                return entry.machine == machine && seen++ < dropped;
            });
        }
    }
    // The newest state is this load's own.
    states = statesOf(history, machine);
    comparison.earlier = latestDifferentState(states, inventory, states.size() - 1);
    comparison.unchangedSince = states.back()->firstSeen;
    return comparison;
}

std::filesystem::path historyFileIn(std::string_view folder) {
    return pathFromUtf8(folder) / "history.json";
}

std::string historyDocument(const InventoryHistory& history) {
    const std::string empty = dumped(
        Json{{"kind", documentKind}, {"version", documentVersion}, {"entries", Json::array()}});
    // The document up to its entries' "[", and what closes it.
    const std::string opening = empty.substr(0, empty.size() - 2);
    const std::string closing = "]}\n";
    // The entries seen last that fit, newest first, each after a comma but the first.
    std::size_t size = opening.size() + closing.size();
    std::vector<std::string> kept;
    for (auto entry = history.entries.rbegin(); entry != history.entries.rend(); ++entry) {
        std::string text = dumped(entryObject(*entry));
        size += text.size() + (kept.empty() ? 0 : 1);
        if (size > InventoryHistory::fileLimit)
            break;
        kept.push_back(std::move(text));
    }
    std::string document = opening;
    for (auto entry = kept.rbegin(); entry != kept.rend(); ++entry)
        (document += entry == kept.rbegin() ? "" : ",") += *entry;
    return document += closing;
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
        const auto machine = entry.find("machine");
        if (machine != entry.end() && !machine->is_string())
            throw std::runtime_error("an entry's machine is not a text");
        HistoryEntry read{requiredInteger(entry, "firstSeen"), requiredInteger(entry, "lastSeen"),
                          requiredText(entry, "program"), requiredText(entry, "collector"),
                          machine != entry.end() ? machine->get<std::string>() : std::string()};
        if (read.collectorText.size() <= InventoryHistory::entryLimit)
            history.entries.push_back(std::move(read));
    }
    return history;
}

LoadedHistory loadHistoryFile(const std::filesystem::path& file, SetAside setAside) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
    if (!std::filesystem::exists(status))
        return {};
    try {
        return {historyFromDocument(readRegularFile(file, InventoryHistory::fileLimit)),
                HistoryFileState::usable,
                {}};
    } catch (const NewerHistoryError&) {
        return {{}, HistoryFileState::newer, {}};
    } catch (const BoundedReadError& failure) {
        // A link to nowhere is as good as corrupt; a file the system would not let this user
        // read may be a whole history, and is left for the user to mend.
        const bool dangling = std::filesystem::is_symlink(status) &&
                              !std::filesystem::exists(std::filesystem::status(file, error));
        if (!failure.refused() && !dangling)
            return {{}, HistoryFileState::unreadable, failure.what()};
    } catch (const std::exception&) {
    }
    // Too large, not a regular file, not JSON or not ours: kept aside for a look, and the
    // history starts again.
    if (setAside == SetAside::allowed)
        putAside(file);
    return {{}, HistoryFileState::setAside, {}};
}

void saveHistoryFile(const std::filesystem::path& file, const InventoryHistory& history) {
    std::filesystem::create_directories(file.parent_path());
    replaceFileDurably(file, historyDocument(history));
}
