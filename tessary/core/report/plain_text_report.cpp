/*
 * Turns inventory sections, rows and changes into localised plain text. Row codes map to
 * AppStrings labels through a table of member pointers, and section kinds map to titles through a
 * switch. _labelled joins a label and its value. plainTextReport, headerText and changesText build
 * the report's three parts from these helpers, and the HTML report calls the same helpers so both
 * read alike.
 */
#include "report/plain_text_report.h"

#include "logic/models/row_codes.h"
#include "report/dates_in_words.h"
#include "text/white_space.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Report {

// A linear search over the 14 entries. A code without an entry comes back as the code itself, so
// such a row is labelled by its raw code.
std::string _codeLabel(const AppStrings& strings, const std::string& code) {
    using Label = std::string_view AppStrings::*;
    // Each entry pairs a code with a pointer to an AppStrings member, read through strings.*label
    // for whichever language's strings are passed in.
    static constexpr std::array<std::pair<std::string_view, Label>, 14> labels{{
        {RowCode::osName, &AppStrings::labelOsName},
        {RowCode::osBuild, &AppStrings::labelOsBuild},
        {RowCode::arch, &AppStrings::labelArch},
        {RowCode::cpuName, &AppStrings::labelCpuName},
        {RowCode::cpuCores, &AppStrings::labelCpuCores},
        {RowCode::cpuThreads, &AppStrings::labelCpuThreads},
        {RowCode::cpuClock, &AppStrings::labelCpuClock},
        {RowCode::ramTotal, &AppStrings::labelRamTotal},
        {RowCode::ramModules, &AppStrings::labelRamModules},
        {RowCode::gpuName, &AppStrings::labelGpuName},
        {RowCode::gpuDriver, &AppStrings::labelGpuDriver},
        {RowCode::board, &AppStrings::labelBoard},
        {RowCode::biosVersion, &AppStrings::labelBiosVersion},
        {RowCode::biosDate, &AppStrings::labelBiosDate},
    }};
    for (const auto& [each, label] : labels)
        if (each == code)
            return std::string(strings.*label);
    return code;
}

// Every enumerator returns; the trailing empty string covers only a value outside the enumeration.
std::string _sectionTitle(const AppStrings& strings, SpecSectionKind kind) {
    switch (kind) {
    case SpecSectionKind::system:
        return std::string(strings.sectionSystem);
    case SpecSectionKind::cpu:
        return std::string(strings.sectionCpu);
    case SpecSectionKind::memory:
        return std::string(strings.sectionMemory);
    case SpecSectionKind::graphics:
        return std::string(strings.sectionGraphics);
    case SpecSectionKind::storage:
        return std::string(strings.sectionStorage);
    case SpecSectionKind::board:
        return std::string(strings.sectionBoard);
    case SpecSectionKind::bios:
        return std::string(strings.sectionBios);
    }
    return {};
}

std::string _rowLine(const AppStrings& strings, const SpecRow& row) {
    const std::string label =
        row.displayLabel([&](const std::string& code) { return _codeLabel(strings, code); });
    // Only the composed free-space phrase is trimmed; a plain value stands as stored.
    const std::string value = row.free ? trimmedText(row.displayValue(strings.freeWord))
                                       : row.displayValue(strings.freeWord);
    return _labelled(label, value);
}

std::string _labelled(std::string_view label, std::string_view value) {
    // A label already ending in ':' gets just a space: "Size:" with "8 GB" and "Size" with "8 GB"
    // both give "Size: 8 GB".
    return std::string(label) + (label.ends_with(':') ? " " : ": ") + std::string(value);
}

std::string _changeLabel(const AppStrings& strings, const InventoryChange& change) {
    // A change with a row code is labelled like its row. Otherwise it uses its own label text,
    // which is empty when it has none.
    return change.code ? _codeLabel(strings, *change.code) : change.label.value_or(std::string());
}

std::string _changeLine(const AppStrings& strings, const InventoryChange& change) {
    const std::string label = _changeLabel(strings, change);
    // A changed row shows the new value after its label and the old one inside the pattern. An
    // added row uses the value after, and a removed row the value before. A missing value reads as
    // empty.
    switch (change.kind) {
    case ChangeKind::changed:
        return filledPattern(strings.changeWas,
                             {{"row", _labelled(label, change.after.value_or(""))},
                              {"value", change.before.value_or("")}});
    case ChangeKind::added:
        return filledPattern(strings.changeAdded,
                             {{"row", _labelled(label, change.after.value_or(""))}});
    case ChangeKind::removed:
        return filledPattern(strings.changeRemoved,
                             {{"row", _labelled(label, change.before.value_or(""))}});
    }
    // Reached only for a kind outside the enumeration: the bare label.
    return label;
}

std::string changesSinceTitle(const AppStrings& strings, std::int64_t lastSeen) {
    // lastSeen is turned into local calendar time before it is put into words.
    return filledPattern(strings.changesSince,
                         {{"date", dateInWords(strings, localDateTime(lastSeen))}});
}

std::string plainTextReport(const Tessary& inventory, const AppStrings& strings) {
    std::string report;
    // Each section ends with an empty line. The final trimmedTextEnd drops the last one, so there
    // is no trailing white space.
    for (const SpecSection& section : inventory.sections()) {
        report += _sectionTitle(strings, section.kind) + '\n';
        for (const SpecRow& row : section.rows)
            report += "  " + _rowLine(strings, row) + '\n';
        report += '\n';
    }
    return trimmedTextEnd(report);
}

std::string headerText(const AppStrings& strings, const ReportHeader& header) {
    std::string text = header.program;
    // Each optional line brings its own leading line feed, so the text never ends with one.
    if (header.savedAt)
        text += '\n' + _labelled(strings.reportSaved,
                                 dateTimeInWords(strings, localDateTime(*header.savedAt)));
    if (!header.computer.empty())
        text += '\n' + _labelled(strings.reportComputer, header.computer);
    return text;
}

std::string changesText(const AppStrings& strings, const ReportChanges& changes) {
    // Without changes, even the title is left out.
    if (changes.changes.empty())
        return {};
    std::string text = changes.title;
    std::optional<SpecSectionKind> section;
    for (const InventoryChange& change : changes.changes) {
        // A section title is written whenever the section differs from the previous change's, so
        // changes must come grouped by section for each title to appear once.
        if (change.section != section)
            text += "\n  " + _sectionTitle(strings, change.section);
        section = change.section;
        text += "\n    " + _changeLine(strings, change);
    }
    return text;
}

} // namespace Report
