#pragma once

#include "l10n/app_strings.h"
#include "logic/changes/inventory_changes.h"
#include "logic/models/tessary.h"
#include "report/report_content.h"

#include <cstdint>
#include <string>

// The localised words of the inventory and the plain-text report made of them (UTF-8); shared by
// the section cards, the copied report and tessary-report so that all of them always agree.
namespace Report {

// The label of a row code; a code without a label is returned unchanged.
std::string _codeLabel(const AppStrings& strings, const std::string& code);

std::string _sectionTitle(const AppStrings& strings, SpecSectionKind kind);

// A row as one line, "label: value" (a label that ends in a colon takes a space only), the
// composed free-space phrase trimmed: the report's line, and what screen readers read of a row.
std::string _rowLine(const AppStrings& strings, const SpecRow& row);

// "label: value", a label that ends in a colon taking a space only.
std::string _labelled(std::string_view label, std::string_view value);

// The label of the row a change is about.
std::string _changeLabel(const AppStrings& strings, const InventoryChange& change);

// A change as one line: "Modules: 3 × 16 GB (was: 2 × 16 GB)", "ST2000DM008: 2.0 TB (removed)".
std::string _changeLine(const AppStrings& strings, const InventoryChange& change);

// The plain-text report of `inventory` in the language of `strings`: a title line per section, an
// indented "label: value" line per row, an empty line between sections, no trailing white space.
std::string plainTextReport(const Tessary& inventory, const AppStrings& strings);

// A saved report's first lines: the program, then "Saved: <date and time>" and
// "Computer: <name>" (left out when unknown), without a final line feed.
std::string headerText(const AppStrings& strings, const ReportHeader& header);

// "Changes since <date>", the title of the changes since the look of `lastSeen` (seconds since
// 1970-01-01 UTC, on the local calendar).
std::string changesSinceTitle(const AppStrings& strings, std::int64_t lastSeen);

// The title, then each section with changes under its title, each change indented below it, as
// the report's sections are; no final line feed. Empty when there are no changes.
std::string changesText(const AppStrings& strings, const ReportChanges& changes);

} // namespace Report
