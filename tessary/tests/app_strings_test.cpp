#include "l10n/app_strings.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// Every text of a catalogue, in declaration order.
std::vector<QStringView> texts(const AppStrings& s) {
    return {s.loading,       s.failedTitle,      s.retry,           s.copyAll,
            s.copied,        s.freeWord,         s.sectionSystem,   s.sectionCpu,
            s.sectionMemory, s.sectionGraphics,  s.sectionStorage,  s.sectionBoard,
            s.sectionBios,   s.labelOsName,      s.labelOsBuild,    s.labelArch,
            s.labelCpuName,  s.labelCpuCores,    s.labelCpuThreads, s.labelCpuClock,
            s.labelRamTotal, s.labelRamModules,  s.labelGpuName,    s.labelGpuDriver,
            s.labelBoard,    s.labelBiosVersion, s.labelBiosDate};
}

TEST(AppStrings, EveryLanguageHasItsOwnCompleteCatalogue) {
    std::set<const AppStrings*> catalogues;
    std::set<QString> loadingTexts;
    for (const MorvekLocale locale : allMorvekLocales) {
        const AppStrings& strings = appStringsFor(locale);
        catalogues.insert(&strings);
        loadingTexts.insert(strings.loading.toString());
        const auto all = texts(strings);
        ASSERT_EQ(all.size(), 27u);
        for (const QStringView text : all) {
            EXPECT_FALSE(text.isEmpty()) << localeCode(locale).toStdString();
            EXPECT_EQ(text.trimmed(), text);
            // Spaces are ordinary spaces; no three-dot ellipses.
            for (const QChar c : text)
                EXPECT_TRUE(!c.isSpace() || c == u' ') << text.toString().toStdString();
            EXPECT_FALSE(text.contains(u"..."));
        }
        EXPECT_TRUE(strings.loading.endsWith(u'\u2026'))
            << strings.loading.toString().toStdString();
    }
    EXPECT_EQ(catalogues.size(), allMorvekLocales.size());
    EXPECT_EQ(loadingTexts.size(), allMorvekLocales.size());
}

TEST(AppStrings, KeepsTheTypographyOfEachLanguage) {
    EXPECT_EQ(AppStringsFr.labelOsName, u"Système d\u2019exploitation");
    EXPECT_EQ(AppStringsTr.sectionCpu, u"\u0130\u015Flemci");
    EXPECT_EQ(AppStringsEn.labelCpuName, AppStringsEn.labelBoard);
    EXPECT_EQ(AppStringsRu.labelCpuName, AppStringsRu.labelBoard);
    EXPECT_EQ(AppStringsJa.copied, u"クリップボードにコピーしました");
}

TEST(AppStrings, FallsBackToEnglishForAnUnknownLanguage) {
    EXPECT_EQ(&appStringsFor(static_cast<MorvekLocale>(99)), &AppStringsEn);
    EXPECT_EQ(&appStringsFor(MorvekLocale::ko), &AppStringsKo);
}

} // namespace
