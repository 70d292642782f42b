#include "l10n/app_strings.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// Every text of a catalogue, in declaration order.
std::vector<QString> texts(const AppStrings& s) {
    const std::string_view all[] = {s.loading,
                                    s.failedTitle,
                                    s.retry,
                                    s.copyAll,
                                    s.resultsName,
                                    s.copied,
                                    s.freeWord,
                                    s.sectionSystem,
                                    s.sectionCpu,
                                    s.sectionMemory,
                                    s.sectionGraphics,
                                    s.sectionStorage,
                                    s.sectionBoard,
                                    s.sectionBios,
                                    s.labelOsName,
                                    s.labelOsBuild,
                                    s.labelArch,
                                    s.labelCpuName,
                                    s.labelCpuCores,
                                    s.labelCpuThreads,
                                    s.labelCpuClock,
                                    s.labelRamTotal,
                                    s.labelRamModules,
                                    s.labelGpuName,
                                    s.labelGpuDriver,
                                    s.labelBoard,
                                    s.labelBiosVersion,
                                    s.labelBiosDate,
                                    s.slowNotice,
                                    s.cancel,
                                    s.failedNoPowerShell,
                                    s.failedNothingWritten,
                                    s.failedUnreadable,
                                    s.failedNothingFound,
                                    s.failedStopped,
                                    s.copyDetails};
    std::vector<QString> decoded;
    for (const std::string_view text : all)
        decoded.push_back(QString::fromUtf8(text));
    return decoded;
}

TEST(AppStrings, EveryLanguageHasItsOwnCompleteCatalogue) {
    std::set<const AppStrings*> catalogues;
    std::set<QString> loadingTexts;
    for (const MorvekLocale locale : allMorvekLocales) {
        const AppStrings& strings = appStringsFor(locale);
        catalogues.insert(&strings);
        loadingTexts.insert(QString::fromUtf8(strings.loading));
        const auto all = texts(strings);
        ASSERT_EQ(all.size(), 36u);
        for (const QString& text : all) {
            EXPECT_FALSE(text.isEmpty()) << localeCode(locale);
            EXPECT_EQ(text.trimmed(), text);
            // Spaces are ordinary spaces; no three-dot ellipses.
            for (const QChar c : text)
                EXPECT_TRUE(!c.isSpace() || c == u' ') << text.toStdString();
            EXPECT_FALSE(text.contains(u"..."));
        }
        EXPECT_TRUE(strings.loading.ends_with("\u2026")) << strings.loading;
    }
    EXPECT_EQ(catalogues.size(), allMorvekLocales.size());
    EXPECT_EQ(loadingTexts.size(), allMorvekLocales.size());
}

// The texts with places for what is put in: each language keeps every place, and writes each
// month in its own words.
TEST(AppStrings, EveryLanguageKeepsThePlacesOfItsPatterns) {
    for (const MorvekLocale locale : allMorvekLocales) {
        const AppStrings& s = appStringsFor(locale);
        const struct {
            std::string_view text;
            std::vector<std::string_view> places;
        } patterns[] = {
            {s.changesSince, {"{date}"}},
            {s.noChangesSince, {"{date}"}},
            {s.changeWas, {"{row}", "{value}"}},
            {s.changeAdded, {"{row}"}},
            {s.changeRemoved, {"{row}"}},
            {s.datePattern, {"{day}", "{month}", "{year}"}},
            {s.dateTimePattern, {"{date}", "{hour}", "{minute}"}},
        };
        for (const auto& pattern : patterns)
            for (const std::string_view place : pattern.places)
                EXPECT_NE(pattern.text.find(place), std::string_view::npos)
                    << localeCode(locale) << ": " << pattern.text;
        for (const std::string_view text :
             {s.reportComputer, s.reportSaved, s.differencesTitle, s.noDifferences})
            EXPECT_FALSE(text.empty() || text.find('{') != std::string_view::npos)
                << localeCode(locale);
        const std::set<std::string_view> months(s.monthNames.begin(), s.monthNames.end());
        EXPECT_EQ(months.size(), 12u) << localeCode(locale);
        EXPECT_FALSE(months.contains(std::string_view())) << localeCode(locale);
    }
}

// The window's actions: a text in every language, an ellipsis where a dialog follows, and the
// dialog's file types named apart.
TEST(AppStrings, WindowActionTextsAreCompleteInEveryLanguage) {
    for (const MorvekLocale locale : allMorvekLocales) {
        const AppStrings& s = appStringsFor(locale);
        const std::string_view all[] = {s.refresh,     s.saveReport,    s.copyValue,
                                        s.copyRow,     s.refreshFailed, s.saveDialogTitle,
                                        s.formatText,  s.formatJson,    s.formatHtml,
                                        s.savedToFile, s.saveFailed};
        for (const std::string_view text : all) {
            EXPECT_FALSE(text.empty()) << localeCode(locale);
            EXPECT_EQ(QString::fromUtf8(text).trimmed(), QString::fromUtf8(text));
        }
        EXPECT_TRUE(s.saveReport.ends_with("\u2026")) << s.saveReport;
        EXPECT_FALSE(s.saveDialogTitle.ends_with("\u2026")) << s.saveDialogTitle;
        EXPECT_EQ(std::set<std::string_view>({s.formatText, s.formatJson, s.formatHtml}).size(),
                  3u);
        EXPECT_NE(s.copyValue, s.copyRow);
    }
}

TEST(AppStrings, KeepsTheTypographyOfEachLanguage) {
    EXPECT_EQ(AppStringsFr.labelOsName, "Système d\u2019exploitation");
    EXPECT_EQ(AppStringsTr.sectionCpu, "\u0130\u015Flemci");
    EXPECT_EQ(AppStringsEn.labelCpuName, AppStringsEn.labelBoard);
    EXPECT_EQ(AppStringsRu.labelCpuName, AppStringsRu.labelBoard);
    EXPECT_EQ(AppStringsJa.copied, "クリップボードにコピーしました");
}

TEST(AppStrings, FallsBackToEnglishForAnUnknownLanguage) {
    EXPECT_EQ(&appStringsFor(static_cast<MorvekLocale>(99)), &AppStringsEn);
    EXPECT_EQ(&appStringsFor(MorvekLocale::ko), &AppStringsKo);
}

} // namespace
