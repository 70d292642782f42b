#include "report/plain_text_report.h"

#include "logic/models/row_codes.h"
#include "text/white_space.h"

#include <array>
#include <string_view>
#include <utility>

namespace Report {

std::string _codeLabel(const AppStrings& strings, const std::string& code) {
    using Label = std::string_view AppStrings::*;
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
    return label + (label.ends_with(':') ? " " : ": ") + value;
}

std::string plainTextReport(const Tessary& inventory, const AppStrings& strings) {
    std::string report;
    for (const SpecSection& section : inventory.sections()) {
        report += _sectionTitle(strings, section.kind) + '\n';
        for (const SpecRow& row : section.rows)
            report += "  " + _rowLine(strings, row) + '\n';
        report += '\n';
    }
    return trimmedTextEnd(report);
}

} // namespace Report
