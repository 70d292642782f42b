// Collector output is whatever the script managed to write, so the parser must turn any bytes into
// either an inventory or one of its two documented errors. Any other exception escapes and
// libFuzzer reports it; a malformed inventory traps.

#include "l10n/app_strings.h"
#include "logic/parser/collector_output.h"
#include "logic/parser/inventory_parser.h"
#include "report/plain_text_report.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

void require(bool holds, const char* invariant) {
    if (holds)
        return;
    std::fprintf(stderr, "inventory invariant violated: %s\n", invariant);
    __builtin_trap();
}

// The display order, which is not the enum's declaration order.
int displayRank(SpecSectionKind kind) {
    switch (kind) {
    case SpecSectionKind::system:
        return 0;
    case SpecSectionKind::cpu:
        return 1;
    case SpecSectionKind::memory:
        return 2;
    case SpecSectionKind::graphics:
        return 3;
    case SpecSectionKind::board:
        return 4;
    case SpecSectionKind::bios:
        return 5;
    case SpecSectionKind::storage:
        return 6;
    }
    require(false, "section kind is one of the seven");
    return -1;
}

void checkInventory(const Tessary& inventory) {
    int previousRank = -1;
    for (const SpecSection& section : inventory.sections()) {
        const int rank = displayRank(section.kind);
        require(rank > previousRank, "sections in display order, none repeated");
        previousRank = rank;
        require(!section.rows.empty(), "every section has rows");
        for (const SpecRow& row : section.rows) {
            require(row.code.has_value() != row.label.has_value(),
                    "a row has exactly one of code and label");
            require(!(row.code ? *row.code : *row.label).empty(), "code or label is not empty");
            require(!row.value.empty(), "value is not empty");
            require(!row.free || row.label, "free space only on a labelled row");
            require(!row.free || !row.free->empty(), "free space is not empty");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text =
        decodeCollectorOutput(std::string_view(reinterpret_cast<const char*>(data), size));
    Tessary inventory;
    try {
        inventory = parseSpecsJson(text);
    } catch (const SpecsSyntaxError&) {
        return 0;
    } catch (const SpecsTypeError&) {
        return 0;
    }
    checkInventory(inventory);
    const std::string report = Report::plainTextReport(inventory, AppStringsEn);
    require(report.empty() == inventory.sections().empty(),
            "the report is empty only for an empty inventory");
    return 0;
}
