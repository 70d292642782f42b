#include "report/plain_text_report.h"

#include "logic/models/row_codes.h"
#include "text/white_space.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace Report {

QString _codeLabel(const AppStrings& strings, const QString& code) {
    using Label = QStringView AppStrings::*;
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
    return label == labels.constEnd() ? code : (strings.*label.value()).toString();
}

QString _sectionTitle(const AppStrings& strings, SpecSectionKind kind) {
    switch (kind) {
    case SpecSectionKind::system:
        return strings.sectionSystem.toString();
    case SpecSectionKind::cpu:
        return strings.sectionCpu.toString();
    case SpecSectionKind::memory:
        return strings.sectionMemory.toString();
    case SpecSectionKind::graphics:
        return strings.sectionGraphics.toString();
    case SpecSectionKind::storage:
        return strings.sectionStorage.toString();
    case SpecSectionKind::board:
        return strings.sectionBoard.toString();
    case SpecSectionKind::bios:
        return strings.sectionBios.toString();
    }
    Q_UNREACHABLE();
    return {};
}

QString plainTextReport(const Tessary& inventory, const AppStrings& strings) {
    const LabelFor labelFor = [&](const QString& code) { return _codeLabel(strings, code); };
    QString report;
    for (const SpecSection& section : inventory.sections()) {
        report += _sectionTitle(strings, section.kind) + u'\n';
        for (const SpecRow& row : section.rows) {
            const QString label = row.displayLabel(labelFor);
            // Only the composed free-space phrase is trimmed; a plain value stands as stored.
            const QString value = row.free ? trimmedText(row.displayValue(strings.freeWord))
                                           : row.displayValue(strings.freeWord);
            const auto separator = label.endsWith(u':') ? u" "_s : u": "_s;
            report += u"  "_s + label + separator + value + u'\n';
        }
        report += u'\n';
    }
    return trimmedTextEnd(report);
}

} // namespace Report
