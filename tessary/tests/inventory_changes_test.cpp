/*
 * Runs compareInventories on the recorded desktop and on copies of it edited in one way each, and
 * checks the changes as one-line strings. Both documents go through the parser first, so the
 * comparison sees rows as the parser makes them. The cases cover values that move by themselves,
 * reordered lists, pairing among entries of one model, comparing in both directions and from an
 * empty inventory, and volumes a reading marks as late.
 */
#include "logic/changes/inventory_changes.h"
#include "logic/parser/inventory_parser.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

Json recordedDesktop() {
    std::ifstream in(TESSARY_TEST_DATA_DIR "/windows_desktop.json");
    return Json::parse(in);
}

Tessary inventoryOf(const Json& document) {
    return parseSpecsJson(document.dump());
}

// A change as one line: "changed memory ram_total: 34.3 GB -> 51.5 GB".
std::string described(const InventoryChange& change) {
    // Indexed by the change kind's integer value, so it relies on changed, added and removed being
    // 0, 1 and 2 in that order.
    static const char* kinds[] = {"changed", "added", "removed"};
    // Rows without a code, such as disks and volumes, are named by their label instead; with
    // neither, the name is empty.
    std::string text = std::string(kinds[static_cast<int>(change.kind)]) + ' ' +
                       std::string(sectionKindName(change.section)) + ' ' +
                       change.code.value_or(change.label.value_or("")) + ':';
    // A removed row has only a before value and an added row only an after value, so only a change
    // gets the arrow, as in "added storage WDC WD40EFRX: 4.0 TB".
    if (change.before)
        text += ' ' + *change.before;
    if (change.before && change.after)
        text += " ->";
    if (change.after)
        text += ' ' + *change.after;
    return text;
}

std::vector<std::string> describedChanges(const Json& earlier, const Json& later) {
    std::vector<std::string> lines;
    for (const InventoryChange& change :
         compareInventories(inventoryOf(earlier), inventoryOf(later)))
        lines.push_back(described(change));
    return lines;
}

// 17179869184 bytes is shown as 17.2 GB, since sizes are given in decimal units.
const Json::object_t module16{{"size", 17179869184}, {"speed", 3200}};

struct Case {
    const char* name;
    std::function<void(Json&)> edit; // turns the earlier document into the later one
    std::vector<std::string> expected;
};

TEST(InventoryChanges, FindsWhatChangedAndIgnoresWhatMovesByItself) {
    const Case cases[] = {
        {"nothing", [](Json&) {}, {}},
        {"free space and the clock move by themselves",
         [](Json& d) {
             // Neither the free space nor the clock is compared, so these edits must give no
             // change.
             d["volumes"][0]["free"] = 12345678901;
             d["cpu"]["clock"] = 4650;
         },
         {}},
        {"lists in another order",
         [](Json& d) {
             // Entries are paired by what they are, not where they stand, so swapping them changes
             // nothing.
             std::swap(d["disks"][0], d["disks"][1]);
             std::swap(d["volumes"][0], d["volumes"][1]);
             std::swap(d["ram"]["modules"][0], d["ram"]["modules"][1]);
         },
         {}},
        {"a memory module added",
         [](Json& d) {
             d["ram"]["modules"].push_back(module16);
             // 51462275072 bytes gives the 51.5 GB expected below; the module row changes too,
             // since its count goes from 2 to 3.
             d["ram"]["total"] = 51462275072;
         },
         {"changed memory ram_total: 34.3 GB -> 51.5 GB",
          "changed memory ram_modules: 2 × 17.2 GB · 3200 MHz -> 3 × 17.2 GB · 3200 MHz"}},
        {"a disk replaced and the firmware updated",
         [](Json& d) {
             // The new disk has another model, so it is not paired with the old one: one addition
             // and one removal, not a change.
             d["disks"][1] = {{"model", "WDC WD40EFRX"}, {"size", 4000787030016}};
             d["bios"]["version"] = "3002";
         },
         {"changed bios bios_version: 2803 -> 3002", "added storage WDC WD40EFRX: 4.0 TB",
          "removed storage ST2000DM008-2FR102: 2.0 TB"}},
        {"one of two disks of a model removed, a volume grown",
         [](Json& d) {
             // Slot 1 now repeats slot 0's model: one copy pairs with the disk that stayed and the
             // other is added, while the replaced model is removed.
             d["disks"][1] = d["disks"][0];
             // D: keeps its letter, so it pairs with itself and its new size, 3000592982016 bytes
             // or 3.0 TB, is a change.
             d["volumes"][1]["size"] = 3000592982016;
         },
         {"added storage Samsung SSD 980 PRO 1TB: 1.0 TB", "changed storage D:: 2.0 TB -> 3.0 TB",
          "removed storage ST2000DM008-2FR102: 2.0 TB"}},
        {"a section that was empty",
         [](Json& d) { d["gpu"]["driver"] = ""; },
         {"removed graphics gpu_driver: 31.0.15.5222"}},
        {"a volume and a disk of the same name are different entries",
         [](Json& d) { d["volumes"][0]["letter"] = "Samsung SSD 980 PRO 1TB"; },
         {"added storage Samsung SSD 980 PRO 1TB: 999.6 GB", "removed storage C:: 999.6 GB"}},
    };
    const Json earlier = recordedDesktop();
    for (const Case& c : cases) {
        // Each case edits its own copy, so no edit carries over to the next case.
        Json later = earlier;
        c.edit(later);
        EXPECT_EQ(describedChanges(earlier, later), c.expected) << c.name;
    }
}

// Two disks of one model, one of them replaced by a bigger one: the disk that stayed pairs with
// itself wherever it stands, so one change is told, not two.
TEST(InventoryChanges, PairsEntriesThatStayedBeforeThoseThatChanged) {
    const Json disk1{{"model", "WDC WD40EFRX"}, {"size", 1000204886016}};
    const Json disk2{{"model", "WDC WD40EFRX"}, {"size", 2000398934016}};
    const Json disk3{{"model", "WDC WD40EFRX"}, {"size", 3000592982016}};
    Json earlier = recordedDesktop();
    earlier["disks"] = Json::array({disk1, disk2});
    const std::vector<std::string> expected{"changed storage WDC WD40EFRX: 1.0 TB -> 3.0 TB"};
    // Both orders of the later disks must give the same single change: disk2 pairs with itself,
    // leaving disk1 (1.0 TB) to pair with disk3 (3.0 TB).
    for (const Json& disks : {Json::array({disk2, disk3}), Json::array({disk3, disk2})}) {
        Json later = earlier;
        later["disks"] = disks;
        EXPECT_EQ(describedChanges(earlier, later), expected) << disks.dump();
    }
}

TEST(InventoryChanges, ComparesBothWaysAndFromNothing) {
    const Json desktop = recordedDesktop();
    Json upgraded = desktop;
    // Both the GPU name and the driver differ, which gives the two changes checked below.
    upgraded["gpu"] = {{"name", "NVIDIA GeForce RTX 4080"}, {"driver", "32.0.15.6094"}};
    const Tessary before = inventoryOf(desktop);
    const Tessary after = inventoryOf(upgraded);

    const InventoryChanges forward = compareInventories(before, after);
    const InventoryChanges backward = compareInventories(after, before);
    ASSERT_EQ(forward.size(), 2u);
    ASSERT_EQ(backward.size(), forward.size());
    // Index by index the backward list mirrors the forward one, so both directions also yield the
    // changes in the same order.
    for (std::size_t i = 0; i < forward.size(); ++i) {
        EXPECT_EQ(forward[i].before, backward[i].after);
        EXPECT_EQ(forward[i].after, backward[i].before);
    }

    // Against an empty inventory every row is added, except the clock.
    const InventoryChanges fromNothing = compareInventories(Tessary(), after);
    std::size_t rows = 0;
    for (const SpecSection& section : after.sections())
        rows += section.rows.size();
    // One row fewer than the inventory holds: the clock row, which the comparison leaves out as it
    // does above.
    EXPECT_EQ(fromNothing.size(), rows - 1);
    for (const InventoryChange& change : fromNothing)
        EXPECT_EQ(change.kind, ChangeKind::added);
}

// A volume that did not tell its size in time is left out of a reading that says so: it was slow,
// not gone, and coming back it is not new. A volume the reading does not name is still removed.
TEST(InventoryChanges, AVolumeLeftOutForTimeIsNeitherRemovedNorAdded) {
    const Json desktop = recordedDesktop();
    Json slow = desktop;
    // Index 1 is D:, the second volume of the recording; the reading then names D: as late.
    slow["volumes"].erase(1);
    slow["lateVolumes"] = {"D:"};
    EXPECT_EQ(describedChanges(desktop, slow), std::vector<std::string>{});
    EXPECT_EQ(describedChanges(slow, desktop), std::vector<std::string>{});

    Json otherSlow = slow;
    // The reading now names E: as late, not D:, so D: is missing for no given reason and counts as
    // removed.
    otherSlow["lateVolumes"] = {"E:"};
    EXPECT_EQ(describedChanges(desktop, otherSlow),
              std::vector<std::string>{"removed storage D:: 2.0 TB"});
}

} // namespace
