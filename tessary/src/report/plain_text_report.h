#pragma once

#include "l10n/app_strings.h"
#include "logic/models/tessary.h"

// The localised words of the inventory and the plain-text report made of them; shared by the
// section cards, the copied report and tessary-report so that all of them always agree.
namespace Report {

// The label of a row code; a code without a label is returned unchanged.
QString _codeLabel(const AppStrings& strings, const QString& code);

QString _sectionTitle(const AppStrings& strings, SpecSectionKind kind);

// The plain-text report of `inventory` in the language of `strings`: a title line per section, an
// indented "label: value" line per row, an empty line between sections, no trailing white space.
QString plainTextReport(const Tessary& inventory, const AppStrings& strings);

} // namespace Report
