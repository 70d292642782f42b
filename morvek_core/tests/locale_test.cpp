#include "locale/morvek_locale.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Candidate {
    std::optional<QString> environment;
    std::optional<QString> installer;
    std::optional<QString> saved;
    std::optional<QString> system;
    MorvekLocale expected;
};

TEST(ResolveLocale, TakesTheFirstRecognisedSourceInPrecedenceOrder) {
    const Candidate cases[] = {
        // The environment wins over a saved choice; an unknown one is skipped.
        {u"de"_s, {}, u"ru"_s, u"en_US"_s, MorvekLocale::de},
        {u"xx"_s, {}, u"ru"_s, u"en_US"_s, MorvekLocale::ru},
        // Saved beats installer, installer beats system.
        {{}, u"russian"_s, u"ja"_s, u"ko_KR"_s, MorvekLocale::ja},
        {{}, u"russian"_s, {}, u"ko_KR"_s, MorvekLocale::ru},
        {{}, {}, {}, u"pt-BR"_s, MorvekLocale::pt},
        {{}, {}, {}, u"pt_BR.UTF-8"_s, MorvekLocale::pt},
        // Nothing recognised falls back to English.
        {{}, {}, {}, u"nb-NO"_s, MorvekLocale::en},
        {{}, {}, {}, {}, MorvekLocale::en},
        // Case and surrounding white space do not matter; the country part is cut off.
        {{}, {}, u"EN"_s, u"ru_RU"_s, MorvekLocale::en},
        {{}, {}, u"  zh_CN \t"_s, u"ru_RU"_s, MorvekLocale::zh},
        {{}, {}, u"\u3000Sv-se\uFEFF"_s, u"ru_RU"_s, MorvekLocale::sv},
        // Only the two full names "english" and "russian" are known.
        {{}, u"English"_s, {}, u"ko"_s, MorvekLocale::en},
        {{}, u"german"_s, {}, u"ko"_s, MorvekLocale::ko},
        {{}, u"russian (Russia)"_s, {}, u"ko"_s, MorvekLocale::ko},
        {{}, u"english-us"_s, {}, u"ko"_s, MorvekLocale::en},
        // Empty and blank candidates are skipped.
        {u""_s, u"  "_s, u"-"_s, u"tr"_s, MorvekLocale::tr},
        // Turkish capital I with dot lower-cases to more than "i": not Italian.
        {u"\u0130T"_s, {}, {}, {}, MorvekLocale::en},
    };
    for (const Candidate& c : cases) {
        EXPECT_EQ(resolveLocale({.environment = c.environment,
                                 .saved = c.saved,
                                 .installer = c.installer,
                                 .system = c.system}),
                  c.expected)
            << c.environment.value_or(u"-"_s).toStdString() << " "
            << c.installer.value_or(u"-"_s).toStdString() << " "
            << c.saved.value_or(u"-"_s).toStdString() << " "
            << c.system.value_or(u"-"_s).toStdString();
    }
}

TEST(MorvekLocaleCodes, EveryLanguageRoundTripsThroughItsCode) {
    for (const MorvekLocale locale : allMorvekLocales) {
        const QString code = localeCode(locale);
        EXPECT_EQ(code.size(), 2);
        EXPECT_EQ(firstRecognisedLocale({code.toUpper() + u"-XX"_s}), locale) << code.toStdString();
    }
}

TEST(MorvekLocaleCodes, FirstRecognisedIsNothingWhenNoCandidateNamesALanguage) {
    EXPECT_EQ(firstRecognisedLocale({}), std::nullopt);
    EXPECT_EQ(firstRecognisedLocale({std::nullopt, u"xx"_s, u"_en"_s}), std::nullopt);
}

} // namespace
