/*
 * Checks the plain-text report and the helpers it uses. Rows given by code take their label from
 * the language's strings, while labelled rows keep their own label. Each section prints its title,
 * then its rows indented by two, with a blank line between sections and free space joined to the
 * size by a middle dot. Further tests cover labels and titles in every locale, dates in words,
 * filledPattern, and writeReport, which puts a header before the cards and the changes after them.
 */
#include "l10n/app_strings.h"
#include "logic/models/tessary.h"
#include "report/dates_in_words.h"
#include "report/plain_text_report.h"
#include "report/report_format.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

namespace {

// The SpecRow fields are, in order, code, label, value and free space; a coded row has no label,
// so the report looks the label up by its code.
SpecRow coded(const std::string& code, const std::string& value) {
    return {code, std::nullopt, value, std::nullopt};
}

// A labelled row has no code, so the report prints the label exactly as given.
SpecRow labelled(const std::string& label, const std::string& value,
                 std::optional<std::string> free = std::nullopt) {
    return {std::nullopt, label, value, std::move(free)};
}

// Shared by several tests: three coded system rows, and storage rows with and without free space.
const Tessary example({
    {SpecSectionKind::system,
     {coded("os_name", "Windows 11 Pro"), coded("os_build", "22631"), coded("arch", "64-bit")}},
    {SpecSectionKind::storage,
     {labelled("Example SSD 1TB", "1.0 TB"), labelled("C:", "511.4 GB", "120.3 GB")}},
});

TEST(PlainTextReport, RendersTitlesIndentedRowsAndEmptyLinesBetweenSections) {
    // The report has no trailing newline; the last row ends the text.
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
    // Only labels, titles and the word for free change with the language; the values stay the
    // same, and "System" and "Build" happen to be the same words in German.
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
    // An unknown code is printed as it stands. An empty or missing label gives ": v". "a:b" does
    // not end in a colon, so ": " is still added, while "D:" ends in one and gets only a space.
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
    // An empty inventory gives an empty string; sections without rows still print their titles,
    // one blank line apart.
    EXPECT_EQ(Report::plainTextReport(Tessary(), AppStringsEn), "");
    const Tessary rowless({{SpecSectionKind::cpu, {}}, {SpecSectionKind::memory, {}}});
    EXPECT_EQ(Report::plainTextReport(rowless, AppStringsEn), "Processor\n\nMemory");
}

TEST(RowLabels, LabelEveryCodeAndTitleEveryKindInEveryLanguage) {
    // For every locale, each code gets a non-empty label that differs from the code, and the seven
    // kinds get seven different titles, since the set would shrink on a duplicate. The BIOS title
    // is "BIOS" in every language.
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

namespace {

TEST(DatesInWords, WriteEachLanguagesOwnDate) {
    // Each locale has its own order, month name and suffixes; German also adds "Uhr" to the time,
    // and the minutes are padded to two digits ("9:05").
    const LocalDateTime moment{.year = 2026, .month = 12, .day = 3, .hour = 9, .minute = 5};
    const struct {
        MorvekLocale locale;
        const char* date;
        const char* dateTime;
    } cases[] = {
        {MorvekLocale::en, "3 December 2026", "3 December 2026, 9:05"},
        {MorvekLocale::ru, "3 декабря 2026 г.", "3 декабря 2026 г., 9:05"},
        {MorvekLocale::de, "3. Dezember 2026", "3. Dezember 2026, 9:05 Uhr"},
        {MorvekLocale::ja, "2026年12月3日", "2026年12月3日 9:05"},
        {MorvekLocale::ko, "2026년 12월 3일", "2026년 12월 3일 9:05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dateInWords(appStringsFor(c.locale), moment), c.date);
        EXPECT_EQ(dateTimeInWords(appStringsFor(c.locale), moment), c.dateTime);
    }
    // The first of a month, where a language writes it apart.
    const LocalDateTime first{.year = 2026, .month = 12, .day = 1, .hour = 0, .minute = 0};
    // French writes the first of a month as "1er", while English and other French days use the
    // plain number.
    EXPECT_EQ(dateInWords(AppStringsFr, first), "1er décembre 2026");
    EXPECT_EQ(dateInWords(AppStringsEn, first), "1 December 2026");
    EXPECT_EQ(dateInWords(AppStringsFr, moment), "3 décembre 2026");
    // Known placeholders are filled once, and the filled text is not scanned again, so b's "{a}"
    // stays literal; an unknown name and a lone brace are kept as they are.
    EXPECT_EQ(filledPattern("{a} and {b}, {unknown} {", {{"a", "x"}, {"b", "{a}"}}),
              "x and {a}, {unknown} {");
}

TEST(PlainTextReport, EndsWithTheChangesUnderTheirSectionsAfterTheHeaderAndCards) {
    // Each change lists, in order, kind, section, code, label, old value and new value; a coded
    // change takes its label from the strings, while a labelled one keeps its own label.
    const InventoryChanges changes{
        {ChangeKind::changed, SpecSectionKind::system, "os_build", std::nullopt, "22621", "22631"},
        {ChangeKind::added, SpecSectionKind::storage, std::nullopt, "Example SSD 1TB", std::nullopt,
         "1.0 TB"},
        {ChangeKind::removed, SpecSectionKind::storage, std::nullopt, "Old HDD", "500.1 GB",
         std::nullopt},
    };
    const ReportContent content{.collectorText = "{}",
                                .inventory = example,
                                .language = MorvekLocale::en,
                                .header = ReportHeader{"Tessary 0.1.0", 1796288700, "desk"},
                                .changes = ReportChanges{"Changes since 3 December 2026", changes}};
    const std::string report = writeReport(ReportFormat::text, content);
    // With a header, the text opens with the header's first field, then a "Saved: " line, and
    // later a "Computer: " line followed by a blank line and the cards.
    EXPECT_TRUE(report.starts_with("Tessary 0.1.0\nSaved: ")) << report;
    EXPECT_NE(report.find("\nComputer: desk\n\n" + Report::plainTextReport(example, AppStringsEn) +
                          "\n\n"),
              std::string::npos)
        << report;
    // A changed row shows "new (was: old)", an added row "(added)" and a removed row its old value
    // with "(removed)", grouped under their section titles; the text ends with a newline.
    EXPECT_TRUE(report.ends_with("\n\nChanges since 3 December 2026\n"
                                 "  System\n"
                                 "    Build: 22631 (was: 22621)\n"
                                 "  Storage\n"
                                 "    Example SSD 1TB: 1.0 TB (added)\n"
                                 "    Old HDD: 500.1 GB (removed)\n"))
        << report;

    // No changes, no header: the plain report alone.
    const ReportContent plain{.collectorText = "{}",
                              .inventory = example,
                              .language = MorvekLocale::en,
                              .header = std::nullopt,
                              .changes = ReportChanges{"Changes since 3 December 2026", {}}};
    // An empty list of changes adds nothing, and without a header the text is the plain report
    // plus one closing newline.
    EXPECT_EQ(writeReport(ReportFormat::text, plain),
              Report::plainTextReport(example, AppStringsEn) + '\n');
}

} // namespace
