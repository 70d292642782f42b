#include "logic/changes/inventory_changes.h"

#include "logic/models/row_codes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

bool isVolatile(const SpecRow& row) {
    return row.code == RowCode::cpuClock;
}

// Rows are the same entry when they have the same code, or the same literal label and are of the
// same kind (a volume has free space, a disk none).
bool sameEntry(const SpecRow& a, const SpecRow& b) {
    return a.code == b.code && a.label == b.label && a.free.has_value() == b.free.has_value();
}

// Free space is left out: only the size of a volume is compared.
bool sameValue(const SpecRow& a, const SpecRow& b) {
    return a.value == b.value || isVolatile(a);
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

void compareSection(SpecSectionKind kind, const std::vector<SpecRow>& earlier,
                    const std::vector<SpecRow>& later, const Tessary& earlierInventory,
                    const Tessary& laterInventory, InventoryChanges& changes) {
    std::vector<bool> earlierMatched(earlier.size(), false);
    std::vector<bool> laterMatched(later.size(), false);
    // First entries that stayed as they were, wherever they stand; then entries whose value
    // changed. Repeated labels (two disks of one model) pair off one by one.
    const auto pair = [&](auto&& matches, auto&& onPair) {
        for (std::size_t l = 0; l < later.size(); ++l) {
            for (std::size_t e = 0; e < earlier.size() && !laterMatched[l]; ++e) {
                if (!earlierMatched[e] && matches(earlier[e], later[l])) {
                    earlierMatched[e] = laterMatched[l] = true;
                    onPair(e, l);
                }
            }
        }
    };
    pair([](const SpecRow& a, const SpecRow& b) { return sameEntry(a, b) && sameValue(a, b); },
         [](std::size_t, std::size_t) {});
    std::vector<std::pair<std::size_t, InventoryChange>> found; // by the later row's position
    pair([](const SpecRow& a, const SpecRow& b) { return sameEntry(a, b); },
         [&](std::size_t e, std::size_t l) {
             InventoryChange change = changeOf(ChangeKind::changed, kind, later[l]);
             change.before = earlier[e].value;
             change.after = later[l].value;
             found.emplace_back(l, std::move(change));
         });
    for (std::size_t l = 0; l < later.size(); ++l) {
        if (!laterMatched[l] && !isVolatile(later[l]) &&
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
        if (!earlierMatched[e] && !isVolatile(earlier[e]) &&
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
