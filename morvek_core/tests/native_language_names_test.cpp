/*
 * Checks that the supported locales have distinct native-language names, with two spot checks of
 * names written in their own script.
 */
#include "locale/native_language_names.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

TEST(NativeLanguageNames, NameEachLanguageInItself) {
    std::set<QString> names;
    for (const MorvekLocale locale : allMorvekLocales)
        names.insert(nativeLanguageName(locale));
    // The set drops duplicates, so equal sizes mean no two locales share a name.
    EXPECT_EQ(names.size(), allMorvekLocales.size());
    EXPECT_EQ(nativeLanguageName(MorvekLocale::cs), u"Čeština"_s);
    EXPECT_EQ(nativeLanguageName(MorvekLocale::ko), u"한국어"_s);
}

} // namespace
