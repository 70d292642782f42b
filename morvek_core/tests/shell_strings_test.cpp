/*
 * Tests the shell's translated texts. morvekShellStringsFor returns a table of UTF-8 string_views
 * for each locale, and the English table for values outside the locales. Helpers build the
 * feedback label, the settings notice and the maker's host. _texts lists every view text through
 * the MORVEK_SHELL_VIEW_STRINGS macro, plus settingsNotSaved. A member added to the macro is
 * therefore checked in every language without changes here.
 */
#include "app/shell_strings/morvek_shell_strings.h"
#include "app/shell_strings/shell_phrases.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <map>
#include <string_view>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView host = u"morvek.example";

// Every text views read, by its member's name, and the notice's text.
std::vector<std::pair<std::string_view, std::string_view>> _texts(const MorvekShellStrings& s) {
// Each expansion gives a {name, text} pair followed by a comma, so the macro's entries and the
// last pair form a single braced list.
#define MORVEK_TEST_ENTRY(member) {#member, s.member},
    return {MORVEK_SHELL_VIEW_STRINGS(MORVEK_TEST_ENTRY){"settingsNotSaved", s.settingsNotSaved}};
#undef MORVEK_TEST_ENTRY
}

TEST(MorvekShellStrings, EveryLanguageHasItsOwnTexts) {
    // No language borrows a text from another (in particular none falls back to English), and
    // none is left empty or padded.
    std::map<std::string_view, MorvekLocale> owner;
    for (const MorvekLocale locale : allMorvekLocales) {
        const std::string code(localeCode(locale));
        for (const auto& [member, text] : _texts(morvekShellStringsFor(locale))) {
            EXPECT_FALSE(text.empty()) << member << " in " << code;
            const QString decoded = QString::fromUtf8(text);
            // Equal after trimming means no whitespace at either end.
            EXPECT_EQ(decoded.trimmed(), decoded) << member << " in " << code;
            const auto [previous, added] = owner.emplace(text, locale);
            // emplace leaves an existing entry untouched, so previous points at the first owner.
            EXPECT_TRUE(added || previous->second == locale)
                << text << " in " << code << " and " << localeCode(previous->second);
        }
    }
}

TEST(MorvekShellStrings, SpotChecksTextsByteForByte) {
    const MorvekShellStrings& de = morvekShellStringsFor(MorvekLocale::de);
    EXPECT_EQ(de.switchToDark, "Zum dunklen Design wechseln");
    EXPECT_EQ(de.about, "Über");
    EXPECT_EQ(de.close, "Schließen");
    const MorvekShellStrings& en = morvekShellStringsFor(MorvekLocale::en);
    EXPECT_EQ(en.switchToSystem, "Switch to system");
    EXPECT_EQ(en.tagline, "utilities for your PC");
    EXPECT_EQ(en.licenses, "Licenses");
    // Typographic apostrophes in French, not the ASCII one.
    EXPECT_EQ(morvekShellStringsFor(MorvekLocale::fr).moreOptions, "Plus d\u2019options");
    // Full-width comma and full stop, not their ASCII look-alikes.
    EXPECT_EQ(morvekShellStringsFor(MorvekLocale::zh).freeToUse,
              "本工具免费使用\uFF0C欢迎分享\u3002");
    EXPECT_TRUE(morvekShellStringsFor(MorvekLocale::ja).freeToUse.ends_with("\u3002"));
    EXPECT_EQ(morvekShellStringsFor(MorvekLocale::ko).freeToUse,
              "이 도구는 무료입니다 \u2014 사용하고 공유하세요.");
}

// The host stands after the phrase in English and German, and before it in Turkish, Chinese,
// Japanese and Korean.
TEST(MorvekShellStrings, FeedbackPutsTheHostWhereTheLanguageWantsIt) {
    const struct {
        MorvekLocale locale;
        QString expected;
    } cases[] = {
        {MorvekLocale::en, u"Feedback on morvek.example"_s},
        {MorvekLocale::de, u"Feedback auf morvek.example"_s},
        {MorvekLocale::tr, u"morvek.example üzerinden geri bildirim"_s},
        {MorvekLocale::zh, u"在 morvek.example 上反馈"_s},
        {MorvekLocale::ja, u"morvek.example でフィードバック"_s},
        {MorvekLocale::ko, u"morvek.example에서 피드백"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(morvekFeedbackLabel(morvekShellStringsFor(c.locale), host), c.expected)
            << localeCode(c.locale);
    // The host is taken as given, whatever it is.
    EXPECT_EQ(morvekFeedbackLabel(morvekShellStringsFor(MorvekLocale::ja), u"x.test"),
              u"x.test でフィードバック"_s);
}

TEST(MorvekShellStrings, SettingsNoticeGivesTheReasonAfterAColon) {
    // The reason follows ": " verbatim; Japanese uses the same ASCII colon and space, not a
    // full-width colon.
    EXPECT_EQ(morvekSettingsNotice(morvekShellStringsFor(MorvekLocale::de), u"Datenträger voll"),
              u"Einstellungen können nicht gespeichert werden: Datenträger voll"_s);
    EXPECT_EQ(morvekSettingsNotice(morvekShellStringsFor(MorvekLocale::ja), u"disk full"),
              u"設定を保存できません: disk full"_s);
}

// Spanish and Italian join with ": ". English, Chinese and Japanese use neither ": " nor " — ".
// Every other locale joins with " — ".
TEST(MorvekShellStrings, FreeToUseJoinsWithEmDashColonOrNeither) {
    for (const MorvekLocale locale : allMorvekLocales) {
        const std::string_view text = morvekShellStringsFor(locale).freeToUse;
        const bool dash = text.find(" \u2014 ") != std::string_view::npos;
        const bool colon = text.find(": ") != std::string_view::npos;
        switch (locale) {
        case MorvekLocale::es:
        case MorvekLocale::it:
            EXPECT_TRUE(colon && !dash) << text;
            break;
        case MorvekLocale::en:
        case MorvekLocale::zh:
        case MorvekLocale::ja:
            EXPECT_TRUE(!colon && !dash) << text;
            break;
        default:
            EXPECT_TRUE(dash && !colon) << text;
        }
        // Never a hyphen or en dash standing in for the em dash.
        EXPECT_EQ(text.find(" - "), std::string_view::npos) << text;
        EXPECT_EQ(text.find("\u2013"), std::string_view::npos) << text;
    }
}

TEST(MorvekShellStrings, ValueOutsideTheLanguagesGetsEnglish) {
    // Compared by address: each out-of-range value returns the English table object itself, not
    // merely equal texts.
    for (const int value : {-1, 16, 1000})
        EXPECT_EQ(&morvekShellStringsFor(static_cast<MorvekLocale>(value)), &MorvekShellStringsEn)
            << value;
}

// Per the cases, the scheme, user info, port, path, query and fragment are removed. Letter case
// and IPv6 brackets are kept, an address without a scheme also works, and an empty address gives
// an empty host.
TEST(MorvekMakerHost, KeepsOnlyTheHost) {
    const struct {
        QString url;
        QString host;
    } cases[] = {
        {u"https://morvek.example"_s, u"morvek.example"_s},
        {u"https://morvek.example/"_s, u"morvek.example"_s},
        {u"https://morvek.example///"_s, u"morvek.example"_s},
        {u"http://Morvek.Example:8443/de/feedback/?a=b#c"_s, u"Morvek.Example"_s},
        {u"https://user:pw@morvek.example?x"_s, u"morvek.example"_s},
        {u"https://[2001:db8::1]:443/"_s, u"[2001:db8::1]"_s},
        {u"morvek.example/"_s, u"morvek.example"_s},
        {u""_s, u""_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(morvekMakerHost(c.url), c.host) << c.url.toStdString();
}

} // namespace
