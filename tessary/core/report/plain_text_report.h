#pragma once

#include "l10n/app_strings.h"
#include "logic/models/tessary.h"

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

// The plain-text report of `inventory` in the language of `strings`: a title line per section, an
// indented "label: value" line per row, an empty line between sections, no trailing white space.
std::string plainTextReport(const Tessary& inventory, const AppStrings& strings);

} // namespace Report
