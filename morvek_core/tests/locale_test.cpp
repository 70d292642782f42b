#include "locale/morvek_locale.h"
#include "locale/system_locale.h"
#include "qt_printers.h"
#include "scoped_environment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Candidate {
    std::optional<std::string> environment;
    std::optional<std::string> installer;
    std::optional<std::string> saved;
    std::optional<std::string> system;
    MorvekLocale expected;
};

TEST(ResolveLocale, TakesTheFirstRecognisedSourceInPrecedenceOrder) {
    const Candidate cases[] = {
        // The environment wins over a saved choice; an unknown one is skipped.
        {"de", {}, "ru", "en_US", MorvekLocale::de},
        {"xx", {}, "ru", "en_US", MorvekLocale::ru},
        // Saved beats installer, installer beats system.
        {{}, "russian", "ja", "ko_KR", MorvekLocale::ja},
        {{}, "russian", {}, "ko_KR", MorvekLocale::ru},
        {{}, {}, {}, "pt-BR", MorvekLocale::pt},
        {{}, {}, {}, "pt_BR.UTF-8", MorvekLocale::pt},
        // Nothing recognised falls back to English.
        {{}, {}, {}, "nb-NO", MorvekLocale::en},
        {{}, {}, {}, {}, MorvekLocale::en},
        // Case and surrounding white space do not matter; the country part is cut off.
        {{}, {}, "EN", "ru_RU", MorvekLocale::en},
        {{}, {}, "  zh_CN \t", "ru_RU", MorvekLocale::zh},
        {{}, {}, "\u3000Sv-se\uFEFF", "ru_RU", MorvekLocale::sv},
        // Only the two full names "english" and "russian" are known.
        {{}, "English", {}, "ko", MorvekLocale::en},
        {{}, "german", {}, "ko", MorvekLocale::ko},
        {{}, "russian (Russia)", {}, "ko", MorvekLocale::ko},
        {{}, "english-us", {}, "ko", MorvekLocale::en},
        // Empty and blank candidates are skipped.
        {"", "  ", "-", "tr", MorvekLocale::tr},
        // Turkish capital I with dot lower-cases to more than "i": not Italian.
        {"\u0130T", {}, {}, {}, MorvekLocale::en},
    };
    for (const Candidate& c : cases) {
        EXPECT_EQ(resolveLocale({.environment = c.environment,
                                 .saved = c.saved,
                                 .installer = c.installer,
                                 .system = c.system}),
                  c.expected)
            << c.environment.value_or("-") << " " << c.installer.value_or("-") << " "
            << c.saved.value_or("-") << " " << c.system.value_or("-");
    }
}

TEST(MorvekLocaleCodes, EveryLanguageRoundTripsThroughItsCode) {
    for (const MorvekLocale locale : allMorvekLocales) {
        const std::string code(localeCode(locale));
        EXPECT_EQ(code.size(), 2u);
        std::string upper = code;
        for (char& c : upper)
            c = static_cast<char>(c - 'a' + 'A');
        EXPECT_EQ(firstRecognisedLocale({upper + "-XX"}), locale) << code;
    }
}

TEST(MorvekLocaleCodes, FirstRecognisedIsNothingWhenNoCandidateNamesALanguage) {
    EXPECT_EQ(firstRecognisedLocale({}), std::nullopt);
    EXPECT_EQ(firstRecognisedLocale({std::nullopt, "xx", "_en"}), std::nullopt);
}

#if !defined(Q_OS_WIN)
// The messages' locale by the POSIX precedence; a real one yields to the first entry of LANGUAGE.
// Each name's language is the one the toolkit's own system locale gave in the same surroundings
// (the toolkit adds a country where the name has none, which the language choice ignores).
TEST(SystemLocale, FollowsThePosixVariablesAndTheLanguageList) {
    const struct {
        std::optional<QString> all, messages, lang, language;
        std::string expected;
    } cases[] = {
        {{}, {}, u"de_DE.UTF-8"_s, {}, "de_DE.UTF-8"},
        {u"fr_FR.UTF-8"_s, u"ru_RU"_s, u"de_DE"_s, {}, "fr_FR.UTF-8"},
        {{}, u"ru_RU.UTF-8"_s, u"de_DE"_s, {}, "ru_RU.UTF-8"},
        {u""_s, {}, u"ja_JP"_s, {}, "ja_JP"},
        {{}, {}, u"en_US.UTF-8"_s, u"sv:en"_s, "sv"},
        {{}, {}, u"C.UTF-8"_s, u"sv"_s, "sv"},
        {{}, {}, u"en_US.UTF-8"_s, u":de"_s, "en_US.UTF-8"},
        // The C locale asks for no translation: LANGUAGE does not apply.
        {{}, {}, u"C"_s, u"sv"_s, "C"},
        {{}, {}, u"POSIX"_s, u"de"_s, "POSIX"},
        {{}, {}, {}, u"de"_s, ""},
    };
    for (const auto& c : cases) {
        const ScopedEnvironment all("LC_ALL", c.all);
        const ScopedEnvironment messages("LC_MESSAGES", c.messages);
        const ScopedEnvironment lang("LANG", c.lang);
        const ScopedEnvironment language("LANGUAGE", c.language);
        EXPECT_EQ(systemLocaleName(), c.expected);
    }
}
#endif

} // namespace
