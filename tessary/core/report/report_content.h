#pragma once

#include "l10n/app_strings.h"
#include "locale/morvek_locale.h"
#include "logic/changes/inventory_changes.h"
#include "logic/models/tessary.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a saved report begins with: which program made it, when the inventory was taken, and on
// which computer. What is not known is left out.
struct ReportHeader {
    std::string program;                 // name and version, "Tessary 0.1.0"
    std::optional<std::int64_t> savedAt; // seconds since 1970-01-01 UTC
    std::string computer;                // empty when unknown
};

// The changes a report ends with, under their title ("Changes since 3 December 2026").
struct ReportChanges {
    std::string title;
    InventoryChanges changes;
};

// What a report is made of: the collector's JSON text as it was read and the inventory parsed
// from it, in `language`.
struct ReportContent {
    std::string_view collectorText;
    const Tessary& inventory;
    MorvekLocale language = MorvekLocale::en;
    std::optional<ReportHeader> header;
    std::optional<ReportChanges> changes; // shown only when it holds changes

    const AppStrings& strings() const { return appStringsFor(language); }
};
