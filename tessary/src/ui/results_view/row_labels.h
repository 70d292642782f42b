#pragma once

#include "l10n/app_strings.h"
#include "logic/models/tessary.h"

// The localised words of the results view; shared by the section cards and the copied report so
// that both always agree.
namespace ResultsView {

// The label of a row code; a code without a label is returned unchanged.
QString _codeLabel(const AppStrings& strings, const QString& code);

QString _sectionTitle(const AppStrings& strings, SpecSectionKind kind);

// The plain-text report of `inventory` in the language of `strings`.
QString plainTextReport(const Tessary& inventory, const AppStrings& strings);

} // namespace ResultsView
