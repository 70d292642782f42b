#include "l10n/app_strings.h"
#include "logic/models/tessary.h"
#include "report/plain_text_report.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

namespace {

SpecRow coded(const std::string& code, const std::string& value) {
    return {code, std::nullopt, value, std::nullopt};
}

SpecRow labelled(const std::string& label, const std::string& value,
                 std::optional<std::string> free = std::nullopt) {
    return {std::nullopt, label, value, std::move(free)};
}

const Tessary example({
    {SpecSectionKind::system,
     {coded("os_name", "Windows 11 Pro"), coded("os_build", "22631"), coded("arch", "64-bit")}},
    {SpecSectionKind::storage,
     {labelled("Example SSD 1TB", "1.0 TB"), labelled("C:", "511.4 GB", "120.3 GB")}},
});

TEST(PlainTextReport, RendersTitlesIndentedRowsAndEmptyLinesBetweenSections) {
    EXPECT_EQ(Report::plainTextReport(example, AppStringsEn), "System\n"
                                                              "  Operating system: Windows 11 Pro\n"
                                                              "  Build: 22631\n"
                                                              "  Architecture: 64-bit\n"
                                                              "\n"
                                                              "Storage\n"
                                                              "  Example SSD 1TB: 1.0 TB\n"
                                                              "  C: 511.4 GB \u00B7 free 120.3 GB");
}

TEST(PlainTextReport, FollowsTheLanguageOfTheStringsWithTheSameValues) {
    EXPECT_EQ(Report::plainTextReport(example, AppStringsDe), "System\n"
                                                              "  Betriebssystem: Windows 11 Pro\n"
                                                              "  Build: 22631\n"
                                                              "  Architektur: 64-bit\n"
                                                              "\n"
                                                              "Datenträger\n"
                                                              "  Example SSD 1TB: 1.0 TB\n"
                                                              "  C: 511.4 GB \u00B7 frei 120.3 GB");
}

TEST(PlainTextReport, ChoosesTheSeparatorByTheLabelsLastCharacter) {
    const Tessary inventory({{SpecSectionKind::board,
                              {coded("unknown_code", "v1"),
                               labelled("", "v2"),
                               {std::nullopt, std::nullopt, "v3", std::nullopt},
                               labelled("a:b", "v4"),
                               labelled("D:", "v5")}}});
    EXPECT_EQ(Report::plainTextReport(inventory, AppStringsEn), "Motherboard\n"
                                                                "  unknown_code: v1\n"
                                                                "  : v2\n"
                                                                "  : v3\n"
                                                                "  a:b: v4\n"
                                                                "  D: v5");
}

TEST(PlainTextReport, TrimsOnlyTheEndOfTheReportAndComposedFreeSpace) {
    const Tessary inventory({
        {SpecSectionKind::bios, {coded("bios_version", " 1.0 ")}},
        {SpecSectionKind::storage, {labelled("/", " 1 B", "2 B\u3000")}},
        {SpecSectionKind::cpu, {coded("cpu_name", "x \u2029 ")}},
    });
    EXPECT_EQ(Report::plainTextReport(inventory, AppStringsEn), "BIOS\n"
                                                                "  BIOS version:  1.0 \n"
                                                                "\n"
                                                                "Storage\n"
                                                                "  /: 1 B \u00B7 free 2 B\n"
                                                                "\n"
                                                                "Processor\n"
                                                                "  Model: x");
}

TEST(PlainTextReport, HandlesEmptyInventoriesAndSections) {
    EXPECT_EQ(Report::plainTextReport(Tessary(), AppStringsEn), "");
    const Tessary rowless({{SpecSectionKind::cpu, {}}, {SpecSectionKind::memory, {}}});
    EXPECT_EQ(Report::plainTextReport(rowless, AppStringsEn), "Processor\n\nMemory");
}

TEST(RowLabels, LabelEveryCodeAndTitleEveryKindInEveryLanguage) {
    const char* codes[] = {"os_name",     "os_build",  "arch",         "cpu_name",    "cpu_cores",
                           "cpu_threads", "cpu_clock", "ram_total",    "ram_modules", "gpu_name",
                           "gpu_driver",  "board",     "bios_version", "bios_date"};
    const SpecSectionKind kinds[] = {SpecSectionKind::system,  SpecSectionKind::cpu,
                                     SpecSectionKind::memory,  SpecSectionKind::graphics,
                                     SpecSectionKind::storage, SpecSectionKind::board,
                                     SpecSectionKind::bios};
    for (const MorvekLocale locale : allMorvekLocales) {
        const AppStrings& strings = appStringsFor(locale);
        for (const char* code : codes) {
            const std::string label = Report::_codeLabel(strings, code);
            EXPECT_FALSE(label.empty());
            EXPECT_NE(label, code) << localeCode(locale);
        }
        std::set<std::string> titles;
        for (const SpecSectionKind kind : kinds)
            titles.insert(Report::_sectionTitle(strings, kind));
        EXPECT_EQ(titles.size(), std::size(kinds)) << localeCode(locale);
        EXPECT_EQ(Report::_sectionTitle(strings, SpecSectionKind::bios), "BIOS");
    }
    // Codes are exact and case-sensitive.
    EXPECT_EQ(Report::_codeLabel(AppStringsEn, "CPU_NAME"), "CPU_NAME");
    EXPECT_EQ(Report::_codeLabel(AppStringsEn, "cpu_clock"), "Clock speed");
    EXPECT_EQ(Report::_codeLabel(AppStringsRu, "board"), "Модель");
}

} // namespace
