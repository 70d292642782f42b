/*
 * Puts an inventory into localised words. _codeLabel maps a row code to its label through a table
 * of AppStrings members; _sectionTitle names a section kind; _rowLine joins a row's label and
 * value; plainTextReport stacks sections and rows into one text.
 */
#include "report/plain_text_report.h"

#include "logic/models/row_codes.h"
#include "text/white_space.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace Report {

QString _codeLabel(const AppStrings& strings, const QString& code) {
    using Label = std::string_view AppStrings::*;
    // Built once, on the first call; each entry points to an AppStrings member rather than holding
    // text, so the same table serves the strings of every language.
    static const QHash<QString, Label> labels{
        {QString::fromLatin1(RowCode::osName), &AppStrings::labelOsName},
        {QString::fromLatin1(RowCode::osBuild), &AppStrings::labelOsBuild},
        {QString::fromLatin1(RowCode::arch), &AppStrings::labelArch},
        {QString::fromLatin1(RowCode::cpuName), &AppStrings::labelCpuName},
        {QString::fromLatin1(RowCode::cpuCores), &AppStrings::labelCpuCores},
        {QString::fromLatin1(RowCode::cpuThreads), &AppStrings::labelCpuThreads},
        {QString::fromLatin1(RowCode::cpuClock), &AppStrings::labelCpuClock},
        {QString::fromLatin1(RowCode::ramTotal), &AppStrings::labelRamTotal},
        {QString::fromLatin1(RowCode::ramModules), &AppStrings::labelRamModules},
        {QString::fromLatin1(RowCode::gpuName), &AppStrings::labelGpuName},
        {QString::fromLatin1(RowCode::gpuDriver), &AppStrings::labelGpuDriver},
        {QString::fromLatin1(RowCode::board), &AppStrings::labelBoard},
        {QString::fromLatin1(RowCode::biosVersion), &AppStrings::labelBiosVersion},
        {QString::fromLatin1(RowCode::biosDate), &AppStrings::labelBiosDate},
    };
    const auto label = labels.constFind(code);
    // A code outside the table stands as its own label: "xyz" shows as "xyz".
    return label == labels.constEnd() ? code : QString::fromUtf8(strings.*label.value());
}

QString _sectionTitle(const AppStrings& strings, SpecSectionKind kind) {
    switch (kind) {
    case SpecSectionKind::system:
        return QString::fromUtf8(strings.sectionSystem);
    case SpecSectionKind::cpu:
        return QString::fromUtf8(strings.sectionCpu);
    case SpecSectionKind::memory:
        return QString::fromUtf8(strings.sectionMemory);
    case SpecSectionKind::graphics:
        return QString::fromUtf8(strings.sectionGraphics);
    case SpecSectionKind::storage:
        return QString::fromUtf8(strings.sectionStorage);
    case SpecSectionKind::board:
        return QString::fromUtf8(strings.sectionBoard);
    case SpecSectionKind::bios:
        return QString::fromUtf8(strings.sectionBios);
    }
    // Every enumerator returns above, so falling through is marked as impossible.
    Q_UNREACHABLE();
    return {};
}

QString _rowLine(const AppStrings& strings, const SpecRow& row) {
    const QString label =
        row.displayLabel([&](const QString& code) { return _codeLabel(strings, code); });
    // Only the composed free-space phrase is trimmed; a plain value stands as stored.
    const QString shown = row.displayValue(QString::fromUtf8(strings.freeWord));
    const QString value = row.free ? trimmedText(shown) : shown;
    // A label that already ends in a colon takes only a space: "Modules:" gives "Modules: 2 × 16
    // GB", never "Modules:: …".
    const auto separator = label.endsWith(u':') ? u" "_s : u": "_s;
    return label + separator + value;
}

QString plainTextReport(const Tessary& inventory, const AppStrings& strings) {
    QString report;
    for (const SpecSection& section : inventory.sections()) {
        report += _sectionTitle(strings, section.kind) + u'\n';
        for (const SpecRow& row : section.rows)
            report += u"  "_s + _rowLine(strings, row) + u'\n';
        // Each section ends with an empty line, the last one included; trimmedTextEnd then drops
        // that trailing blank, so the report ends on its last row.
        report += u'\n';
    }
    return trimmedTextEnd(report);
}

} // namespace Report
