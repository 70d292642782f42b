#include "l10n/app_strings.h"
#include "logic/models/tessary.h"
#include "qt_printers.h"
#include "report/plain_text_report.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

SpecRow coded(const QString& code, const QString& value) {
    return {code, std::nullopt, value, std::nullopt};
}

SpecRow labelled(const QString& label, const QString& value,
                 std::optional<QString> free = std::nullopt) {
    return {std::nullopt, label, value, std::move(free)};
}

const Tessary example({
    {SpecSectionKind::system,
     {coded(u"os_name"_s, u"Windows 11 Pro"_s), coded(u"os_build"_s, u"22631"_s),
      coded(u"arch"_s, u"64-bit"_s)}},
    {SpecSectionKind::storage,
     {labelled(u"Example SSD 1TB"_s, u"1.0 TB"_s),
      labelled(u"C:"_s, u"511.4 GB"_s, u"120.3 GB"_s)}},
});

TEST(PlainTextReport, RendersTitlesIndentedRowsAndEmptyLinesBetweenSections) {
    EXPECT_EQ(Report::plainTextReport(example, AppStringsEn),
              u"System\n"
              "  Operating system: Windows 11 Pro\n"
              "  Build: 22631\n"
              "  Architecture: 64-bit\n"
              "\n"
              "Storage\n"
              "  Example SSD 1TB: 1.0 TB\n"
              "  C: 511.4 GB \u00B7 free 120.3 GB"_s);
}

TEST(PlainTextReport, FollowsTheLanguageOfTheStringsWithTheSameValues) {
    EXPECT_EQ(Report::plainTextReport(example, AppStringsDe),
              u"System\n"
              "  Betriebssystem: Windows 11 Pro\n"
              "  Build: 22631\n"
              "  Architektur: 64-bit\n"
              "\n"
              "Datenträger\n"
              "  Example SSD 1TB: 1.0 TB\n"
              "  C: 511.4 GB \u00B7 frei 120.3 GB"_s);
}

TEST(PlainTextReport, ChoosesTheSeparatorByTheLabelsLastCharacter) {
    const Tessary inventory({{SpecSectionKind::board,
                              {coded(u"unknown_code"_s, u"v1"_s),
                               labelled(u""_s, u"v2"_s),
                               {std::nullopt, std::nullopt, u"v3"_s, std::nullopt},
                               labelled(u"a:b"_s, u"v4"_s),
                               labelled(u"D:"_s, u"v5"_s)}}});
    EXPECT_EQ(Report::plainTextReport(inventory, AppStringsEn), u"Motherboard\n"
                                                                "  unknown_code: v1\n"
                                                                "  : v2\n"
                                                                "  : v3\n"
                                                                "  a:b: v4\n"
                                                                "  D: v5"_s);
}

TEST(PlainTextReport, TrimsOnlyTheEndOfTheReportAndComposedFreeSpace) {
    const Tessary inventory({
        {SpecSectionKind::bios, {coded(u"bios_version"_s, u" 1.0 "_s)}},
        {SpecSectionKind::storage, {labelled(u"/"_s, u" 1 B"_s, u"2 B\u3000"_s)}},
        {SpecSectionKind::cpu, {coded(u"cpu_name"_s, u"x \u2029 "_s)}},
    });
    EXPECT_EQ(Report::plainTextReport(inventory, AppStringsEn), u"BIOS\n"
                                                                "  BIOS version:  1.0 \n"
                                                                "\n"
                                                                "Storage\n"
                                                                "  /: 1 B \u00B7 free 2 B\n"
                                                                "\n"
                                                                "Processor\n"
                                                                "  Model: x"_s);
}

TEST(PlainTextReport, HandlesEmptyInventoriesAndSections) {
    EXPECT_EQ(Report::plainTextReport(Tessary(), AppStringsEn), QString());
    const Tessary rowless({{SpecSectionKind::cpu, {}}, {SpecSectionKind::memory, {}}});
    EXPECT_EQ(Report::plainTextReport(rowless, AppStringsEn), u"Processor\n\nMemory"_s);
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
            const QString label = Report::_codeLabel(strings, QString::fromLatin1(code));
            EXPECT_FALSE(label.isEmpty());
            EXPECT_NE(label, QString::fromLatin1(code)) << localeCode(locale).toStdString();
        }
        QStringList titles;
        for (const SpecSectionKind kind : kinds)
            titles << Report::_sectionTitle(strings, kind);
        EXPECT_EQ(titles.removeDuplicates(), 0) << localeCode(locale).toStdString();
        EXPECT_EQ(Report::_sectionTitle(strings, SpecSectionKind::bios), u"BIOS"_s);
    }
    // Codes are exact and case-sensitive.
    EXPECT_EQ(Report::_codeLabel(AppStringsEn, u"CPU_NAME"_s), u"CPU_NAME"_s);
    EXPECT_EQ(Report::_codeLabel(AppStringsEn, u"cpu_clock"_s), u"Clock speed"_s);
    EXPECT_EQ(Report::_codeLabel(AppStringsRu, u"board"_s), u"Модель"_s);
}

} // namespace
