/*
 * Checks that every supported locale has complete, distinct toolkit texts and a name for its
 * language written in that language.
 */
#include "app/shell_strings/toolkit_strings.h"
#include "locale/native_language_names.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

TEST(ToolkitStrings, EveryLanguageHasItsOwnTexts) {
    std::set<QString> closeTexts;
    for (const MorvekLocale locale : allMorvekLocales) {
        const ToolkitStrings& s = toolkitStringsFor(locale);
        for (const QString& text :
             {s.moreOptions, s.viewLicenses, s.close, s.licenses, s.back, s.settingsNotSaved}) {
            EXPECT_FALSE(text.isEmpty()) << localeCode(locale);
            EXPECT_EQ(text.trimmed(), text);
        }
        // Each locale's close text goes into a set: equal sizes below mean no two locales share
        // one, so no table is a copy of another.
        closeTexts.insert(s.close);
    }
    EXPECT_EQ(closeTexts.size(), allMorvekLocales.size());
    // A locale made by casting a plain integer still gets a table, whose close text is the English
    // one.
    EXPECT_EQ(toolkitStringsFor(static_cast<MorvekLocale>(40)).close, u"Close"_s);
}

TEST(NativeLanguageNames, NameEachLanguageInItself) {
    std::set<QString> names;
    for (const MorvekLocale locale : allMorvekLocales)
        names.insert(nativeLanguageName(locale));
    EXPECT_EQ(names.size(), allMorvekLocales.size());
    EXPECT_EQ(nativeLanguageName(MorvekLocale::cs), u"Čeština"_s);
    EXPECT_EQ(nativeLanguageName(MorvekLocale::ko), u"한국어"_s);
}

} // namespace
