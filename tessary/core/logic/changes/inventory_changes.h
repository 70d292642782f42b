#pragma once

#include "logic/models/tessary.h"

#include <optional>
#include <string>
#include <vector>

enum class ChangeKind { changed, added, removed };

// One difference between two inventories of a machine: a row whose value changed, or a row or
// list entry (a disk, a volume) that is new or gone. The row is named as the inventory names it:
// by its code, else by its literal label.
struct InventoryChange {
    ChangeKind kind;
    SpecSectionKind section;
    std::optional<std::string> code;
    std::optional<std::string> label;
    std::optional<std::string> before; // none for an added row
    std::optional<std::string> after;  // none for a removed row

    bool operator==(const InventoryChange&) const = default;
};

using InventoryChanges = std::vector<InventoryChange>;

// What differs from `earlier` to `later`, by section in the inventory's order, each section's
// changed and added rows in the later order, then its removed ones. Values that move by
// themselves are not changes: a volume's free space, and the processor's clock (where the
// machine reports no frequency limits it is the current clock). The order of a list is not a
// change either: entries are matched by their label and value, whatever their position. A volume
// one of the two readings left out because it did not tell its size in time is not added or
// removed: it was only slow.
InventoryChanges compareInventories(const Tessary& earlier, const Tessary& later);
