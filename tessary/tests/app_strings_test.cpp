/*
 * Checks the string catalogues of every locale. Each AppStrings and CommandStrings table must be a
 * separate, complete and translated object. Its patterns must keep their placeholders, and its
 * plural texts must cover exactly the forms pluralFormOf gives. The tests walk allMorvekLocales,
 * so a locale is checked as soon as it is listed there, and failures name it through localeCode. A
 * few exact spellings and the English fallback for an unknown locale are pinned down as well.
 */
#include "l10n/app_strings.h"
#include "l10n/command_strings.h"
#include "l10n/plural_forms.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Every text of a catalogue, in declaration order.
std::vector<QString> texts(const AppStrings& s) {
    // The list is written by hand: a new AppStrings field is checked here only once it is added,
    // and the expected count in the test below must follow.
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
                                    s.copyDetails,
                                    s.readAgain};
    std::vector<QString> decoded;
    for (const std::string_view text : all)
        decoded.push_back(QString::fromUtf8(text));
    return decoded;
}

TEST(AppStrings, EveryLanguageHasItsOwnCompleteCatalogue) {
    // Distinct addresses show that each locale has its own catalogue object, and distinct loading
    // texts show that no two locales share that text.
    std::set<const AppStrings*> catalogues;
    std::set<QString> loadingTexts;
    for (const MorvekLocale locale : allMorvekLocales) {
        const AppStrings& strings = appStringsFor(locale);
        catalogues.insert(&strings);
        loadingTexts.insert(QString::fromUtf8(strings.loading));
        const auto all = texts(strings);
        // ASSERT ends the test at once if the list and the expected count of 37 drift apart.
        ASSERT_EQ(all.size(), 37u);
        for (const QString& text : all) {
            EXPECT_FALSE(text.isEmpty()) << localeCode(locale);
            // trimmed() strips leading and trailing whitespace, so every text must start and end
            // with a visible character.
            EXPECT_EQ(text.trimmed(), text);
            // Spaces are ordinary spaces; no three-dot ellipses.
            for (const QChar c : text)
                EXPECT_TRUE(!c.isSpace() || c == u' ') << text.toStdString();
            EXPECT_FALSE(text.contains(u"..."));
        }
        // The loading text must end in the one-character ellipsis, which fits the rule against
        // three dots above.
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
            {s.savedToFile, {"{file}", "{folder}"}},
            {s.changeAdded, {"{row}"}},
            {s.changeRemoved, {"{row}"}},
            {s.datePattern, {"{day}", "{month}", "{year}"}},
            {s.dateTimePattern, {"{date}", "{hour}", "{minute}"}},
        };
        // Only presence is checked: each place must occur at least once, in any order, so a
        // translation may move the places around.
        for (const auto& pattern : patterns)
            for (const std::string_view place : pattern.places)
                EXPECT_NE(pattern.text.find(place), std::string_view::npos)
                    << localeCode(locale) << ": " << pattern.text;
        // These texts take nothing in, so any opening brace fails the check, as does an empty
        // text.
        for (const std::string_view text :
             {s.reportComputer, s.reportSaved, s.differencesTitle, s.noDifferences})
            EXPECT_FALSE(text.empty() || text.find('{') != std::string_view::npos)
                << localeCode(locale);
        // A set drops duplicates, so a size of 12 means twelve distinct month names, and the empty
        // name must not be among them.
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
        const std::string_view all[] = {s.refresh,         s.saveReport,  s.copyValue,
                                        s.copyRow,         s.openFolder,  s.refreshFailed,
                                        s.saveDialogTitle, s.formatText,  s.formatJson,
                                        s.formatHtml,      s.savedToFile, s.saveFailed};
        for (const std::string_view text : all) {
            EXPECT_FALSE(text.empty()) << localeCode(locale);
            EXPECT_EQ(QString::fromUtf8(text).trimmed(), QString::fromUtf8(text));
        }
        // The save action opens a dialog and so ends in an ellipsis; the dialog's own title must
        // not.
        EXPECT_TRUE(s.saveReport.ends_with("\u2026")) << s.saveReport;
        EXPECT_FALSE(s.saveDialogTitle.ends_with("\u2026")) << s.saveDialogTitle;
        // The three format names must be distinct, so the dialog's file types can be told apart.
        EXPECT_EQ(std::set<std::string_view>({s.formatText, s.formatJson, s.formatHtml}).size(),
                  3u);
        EXPECT_NE(s.copyValue, s.copyRow);
    }
}

TEST(PluralForms, GroupTheCountsAsEachLanguageDoes) {
    using enum PluralForm;
    // Expected forms per locale; a locale given only one or two counts is checked at just those.
    // Russian turns on the last digits: 21 and 101 are one, 22 and 122 few, while 11 to 14, 111
    // and 112 are many whatever their last digit, and 0 is many. Polish gives one only to 1, so 21
    // is many, while French and Portuguese count 0 as one.
    const struct {
        MorvekLocale locale;
        std::vector<std::pair<std::uint64_t, PluralForm>> counts;
    } cases[] = {
        {MorvekLocale::en, {{0, other}, {1, one}, {2, other}, {11, other}, {21, other}}},
        {MorvekLocale::de, {{1, one}, {101, other}}},
        {MorvekLocale::fr, {{0, one}, {1, one}, {2, other}}},
        {MorvekLocale::pt, {{0, one}, {1, one}, {2, other}}},
        {MorvekLocale::ru,
         {{1, one},
          {2, few},
          {4, few},
          {5, many},
          {11, many},
          {12, many},
          {14, many},
          {21, one},
          {22, few},
          {25, many},
          {101, one},
          {111, many},
          {112, many},
          {122, few},
          {0, many}}},
        {MorvekLocale::pl,
         {{1, one}, {2, few}, {5, many}, {12, many}, {21, many}, {22, few}, {0, many}}},
        {MorvekLocale::cs, {{1, one}, {2, few}, {4, few}, {5, other}, {22, other}, {0, other}}},
        {MorvekLocale::ja, {{1, other}, {2, other}}},
        {MorvekLocale::zh, {{1, other}}},
        {MorvekLocale::ko, {{1, other}}},
        {MorvekLocale::tr, {{1, other}}},
        {MorvekLocale::id, {{1, other}}},
    };
    for (const auto& c : cases)
        for (const auto& [count, form] : c.counts)
            EXPECT_EQ(pluralFormOf(c.locale, count), form) << localeCode(c.locale) << " " << count;
}

// The changes line and a card's spoken title have a text for every form their language gives a
// count, with every place.
TEST(PluralForms, EveryLanguageWritesEachFormOfItsCounts) {
    for (const MorvekLocale locale : allMorvekLocales) {
        const AppStrings& s = appStringsFor(locale);
        // Each counted text must contain {n} and its other place: {date} for the changes line,
        // {title} for a card's spoken title.
        const struct {
            const PluralText& text;
            std::string_view otherPlace;
        } counts[] = {{s.changesCount, "{date}"}, {s.cardRows, "{title}"}};
        for (const auto& [plural, otherPlace] : counts) {
            std::set<std::string_view> used;
            // Counts run from 1 to 200, so the text for 0 is not checked here.
            for (std::uint64_t count = 1; count <= 200; ++count) {
                const PluralForm form = pluralFormOf(locale, count);
                const std::string_view text = pluralText(plural, locale, count);
                // A count in a form other than other must not fall back to the other text; in
                // English, for example, 1 must get a text of its own.
                if (form != PluralForm::other) {
                    EXPECT_NE(text, plural.other) << localeCode(locale) << " " << count;
                }
                EXPECT_NE(text.find("{n}"), std::string_view::npos) << localeCode(locale);
                EXPECT_NE(text.find(otherPlace), std::string_view::npos) << localeCode(locale);
                used.insert(text);
            }
            // No form is written and then never used.
            std::set<std::string_view> written;
            for (const std::string_view text : {plural.one, plural.few, plural.many, plural.other})
                if (!text.empty())
                    written.insert(text);
            // used and written must match. A non-empty form that no count from 1 to 200 picks
            // fails, and so does a count that picks an empty form. English, with only one and
            // other in its cases above, must leave few and many empty.
            EXPECT_EQ(used, written) << localeCode(locale);
        }
        // rowWas needs its {value} place, which the section cards fill with a row's earlier value.
        EXPECT_NE(s.rowWas.find("{value}"), std::string_view::npos) << localeCode(locale);
        EXPECT_FALSE(s.rowNew.empty()) << localeCode(locale);
    }
}

TEST(AppStrings, KeepsTheTypographyOfEachLanguage) {
    // Exact spellings pin down each language's own characters, several of them written as escapes.
    EXPECT_EQ(AppStringsFr.labelOsName, "Système d\u2019exploitation");
    EXPECT_EQ(AppStringsTr.sectionCpu, "\u0130\u015Flemci");
    // labelCpuName and labelBoard are expected to be the very same text in English and in Russian.
    EXPECT_EQ(AppStringsEn.labelCpuName, AppStringsEn.labelBoard);
    EXPECT_EQ(AppStringsRu.labelCpuName, AppStringsRu.labelBoard);
    EXPECT_EQ(AppStringsJa.copied, "クリップボードにコピーしました");
}

TEST(AppStrings, FallsBackToEnglishForAnUnknownLanguage) {
    // A value cast into the enum that names no locale gets the English catalogue object itself,
    // compared by address, while ko gets its own.
    EXPECT_EQ(&appStringsFor(static_cast<MorvekLocale>(99)), &AppStringsEn);
    EXPECT_EQ(&appStringsFor(MorvekLocale::ko), &AppStringsKo);
}

// The terminal's texts: complete in every language, each translated, the lists' places kept, the
// command named where a line sends the user to it, and the help falling back to English.
TEST(CommandStrings, EveryLanguageHasItsOwnCompleteCatalogue) {
    // The sixteen texts in a fixed order, so index i means the same field in every locale.
    const auto textsOf = [](const CommandStrings& s) {
        return std::vector<std::string_view>{
            s.usage,        s.optionsWord,   s.summary,       s.optionsTitle,
            s.helpOption,   s.versionOption, s.localeOption,  s.inputOption,
            s.formatOption, s.jsonOption,    s.changesOption, s.compareOption,
            s.outputOption, s.printFailed,   s.windowSummary, s.windowNeedsDisplay};
    };
    const std::vector<std::string_view> english = textsOf(CommandStringsEn);
    for (const MorvekLocale locale : allMorvekLocales) {
        const CommandStrings& strings = commandStringsFor(locale);
        const std::vector<std::string_view> texts = textsOf(strings);
        SCOPED_TRACE(std::string(localeCode(locale)));
        // Every non-English text must differ from the English one at the same index, except index
        // 1, optionsWord, which is exempt in every locale.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_FALSE(texts[i].empty()) << i;
            // The word for options (the second text) is French too.
            if (locale != MorvekLocale::en && i != 1) {
                EXPECT_NE(texts[i], english[i]) << i;
            }
        }
        // The option lines must keep the places that their lists are put into.
        EXPECT_NE(strings.localeOption.find("{codes}"), std::string_view::npos);
        EXPECT_NE(strings.formatOption.find("{forms}"), std::string_view::npos);
        // Both window lines must name the command tessary-report literally.
        for (const std::string_view text : {strings.windowSummary, strings.windowNeedsDisplay})
            EXPECT_NE(text.find("tessary-report"), std::string_view::npos) << text;
    }
    // This is the same fallback as for AppStrings: a value that names no locale gives the English
    // command catalogue object.
    EXPECT_EQ(&commandStringsFor(static_cast<MorvekLocale>(99)), &CommandStringsEn);
}

} // namespace
