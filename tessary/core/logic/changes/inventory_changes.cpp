#include "logic/changes/inventory_changes.h"

#include "logic/models/row_codes.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

bool isVolatile(const SpecRow& row) {
    return row.code == RowCode::cpuClock;
}

// What makes rows the same entry: the same code, the same literal label, and the same kind (a
// volume has free space, a disk none). With the value too, the same entry as it was: free space
// is left out (only a volume's size counts), and a value that moves by itself always matches.
struct EntryKey {
    std::optional<std::string_view> code;
    std::optional<std::string_view> label;
    bool isVolume = false;
    std::optional<std::string_view> value;

    bool operator==(const EntryKey&) const = default;
};

struct EntryKeyHash {
    std::size_t operator()(const EntryKey& key) const {
        const std::hash<std::string_view> hash;
        std::size_t seed = key.isVolume ? 1 : 0;
        for (const auto& part : {key.code, key.label, key.value})
            seed = seed * 31 + (part ? hash(*part) + 1 : 0);
        return seed;
    }
};

std::optional<std::string_view> viewOf(const std::optional<std::string>& text) {
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

EntryKey entryKey(const SpecRow& row, bool withValue) {
    return {viewOf(row.code), viewOf(row.label), row.free.has_value(),
            withValue && !isVolatile(row) ? std::optional<std::string_view>(row.value)
                                          : std::nullopt};
}

const std::vector<SpecRow>& rowsOf(const Tessary& inventory, SpecSectionKind kind) {
    static const std::vector<SpecRow> none;
    for (const SpecSection& section : inventory.sections())
        if (section.kind == kind)
            return section.rows;
    return none;
}

InventoryChange changeOf(ChangeKind kind, SpecSectionKind section, const SpecRow& row) {
    return {kind, section, row.code, row.label, std::nullopt, std::nullopt};
}

// A volume the later reading left out for being slow may well still be there: neither removed
// nor, should it come back, added; one the earlier reading left out is not added either.
bool leftOutFor(const SpecRow& row, const std::vector<std::string>& lateVolumes) {
    return row.free && row.label &&
           std::find(lateVolumes.begin(), lateVolumes.end(), *row.label) != lateVolumes.end();
}

// Rows not paired yet, each later one in order with the first earlier one of the same key; through
// a hash map, so that a list of ten thousand entries costs ten times one of a thousand.
class RowPairing {
public:
    RowPairing(const std::vector<SpecRow>& earlier, const std::vector<SpecRow>& later)
        : _earlier(earlier)
        , _later(later)
        , _earlierPaired(earlier.size(), false)
        , _laterPaired(later.size(), false) {}

    template <typename OnPair>
    void pair(bool withValue, OnPair&& onPair) {
        // Each key's earlier rows, last first, so that the first is taken from the back.
        std::unordered_map<EntryKey, std::vector<std::size_t>, EntryKeyHash> waiting;
        for (std::size_t e = _earlier.size(); e-- > 0;)
            if (!_earlierPaired[e])
                waiting[entryKey(_earlier[e], withValue)].push_back(e);
        for (std::size_t l = 0; l < _later.size(); ++l) {
            if (_laterPaired[l])
                continue;
            const auto found = waiting.find(entryKey(_later[l], withValue));
            if (found == waiting.end() || found->second.empty())
                continue;
            const std::size_t e = found->second.back();
            found->second.pop_back();
            _earlierPaired[e] = _laterPaired[l] = true;
            onPair(e, l);
        }
    }

    bool earlierPaired(std::size_t e) const { return _earlierPaired[e]; }
    bool laterPaired(std::size_t l) const { return _laterPaired[l]; }

private:
    const std::vector<SpecRow>& _earlier;
    const std::vector<SpecRow>& _later;
    std::vector<bool> _earlierPaired;
    std::vector<bool> _laterPaired;
};

void compareSection(SpecSectionKind kind, const std::vector<SpecRow>& earlier,
                    const std::vector<SpecRow>& later, const Tessary& earlierInventory,
                    const Tessary& laterInventory, InventoryChanges& changes) {
    RowPairing pairing(earlier, later);
    // First entries that stayed as they were, wherever they stand; then entries whose value
    // changed. Repeated labels (two disks of one model) pair off one by one.
    pairing.pair(true, [](std::size_t, std::size_t) {});
    std::vector<std::pair<std::size_t, InventoryChange>> found; // by the later row's position
    pairing.pair(false, [&](std::size_t e, std::size_t l) {
        InventoryChange change = changeOf(ChangeKind::changed, kind, later[l]);
        change.before = earlier[e].value;
        change.after = later[l].value;
        found.emplace_back(l, std::move(change));
    });
    for (std::size_t l = 0; l < later.size(); ++l) {
        if (!pairing.laterPaired(l) && !isVolatile(later[l]) &&
            !leftOutFor(later[l], earlierInventory.lateVolumes())) {
            InventoryChange change = changeOf(ChangeKind::added, kind, later[l]);
            change.after = later[l].value;
            found.emplace_back(l, std::move(change));
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [position, change] : found)
        changes.push_back(std::move(change));
    for (std::size_t e = 0; e < earlier.size(); ++e) {
        if (!pairing.earlierPaired(e) && !isVolatile(earlier[e]) &&
            !leftOutFor(earlier[e], laterInventory.lateVolumes())) {
            InventoryChange change = changeOf(ChangeKind::removed, kind, earlier[e]);
            change.before = earlier[e].value;
            changes.push_back(std::move(change));
        }
    }
}

} // namespace

InventoryChanges compareInventories(const Tessary& earlier, const Tessary& later) {
    // The parser's order of sections, so that the changes read in the order of the cards.
    static constexpr std::array order{SpecSectionKind::system, SpecSectionKind::cpu,
                                      SpecSectionKind::memory, SpecSectionKind::graphics,
                                      SpecSectionKind::board,  SpecSectionKind::bios,
                                      SpecSectionKind::storage};
    InventoryChanges changes;
    for (const SpecSectionKind kind : order)
        compareSection(kind, rowsOf(earlier, kind), rowsOf(later, kind), earlier, later, changes);
    return changes;
}
