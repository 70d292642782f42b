#include "app/shell_strings/morvek_shell_strings.h"
#include "qt_printers.h"

#include <QHash>
#include <QList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView host = u"morvek.example";

QList<QString> _texts(const MorvekShellStrings& s) {
    return {s.switchToDark, s.switchToSystem, s.switchToLight, s.languageTooltip,
            s.about,        s.freeToUse,      s.tagline,       s.feedback};
}

TEST(MorvekShellStrings, EveryLanguageHasItsOwnTexts) {
    // No language borrows a text from another (in particular none falls back to English), and
    // none is left empty.
    QHash<QString, MorvekLocale> owner;
    for (const MorvekLocale locale : allMorvekLocales) {
        for (const QString& text : _texts(morvekShellStringsFor(locale, host))) {
            EXPECT_FALSE(text.isEmpty()) << localeCode(locale);
            const auto previous = owner.constFind(text);
            EXPECT_TRUE(previous == owner.cend())
                << text.toStdString() << " in " << localeCode(locale) << " and "
                << localeCode(previous.value());
            owner.insert(text, locale);
        }
    }
    EXPECT_EQ(owner.size(), static_cast<qsizetype>(8 * allMorvekLocales.size()));
}

TEST(MorvekShellStrings, SpotChecksTextsCharacterForCharacter) {
    const MorvekShellStrings de = morvekShellStringsFor(MorvekLocale::de, host);
    EXPECT_EQ(de.switchToDark, u"Zum dunklen Design wechseln"_s);
    EXPECT_EQ(de.about, u"Über"_s);
    const MorvekShellStrings en = morvekShellStringsFor(MorvekLocale::en, host);
    EXPECT_EQ(en.switchToSystem, u"Switch to system"_s);
    EXPECT_EQ(en.tagline, u"utilities for your PC"_s);
    // Full-width comma and full stop, not their ASCII look-alikes.
    EXPECT_EQ(morvekShellStringsFor(MorvekLocale::zh, host).freeToUse,
              u"本工具免费使用\uFF0C欢迎分享\u3002"_s);
    EXPECT_TRUE(morvekShellStringsFor(MorvekLocale::ja, host).freeToUse.endsWith(u'\u3002'));
    EXPECT_EQ(morvekShellStringsFor(MorvekLocale::ko, host).freeToUse,
              u"이 도구는 무료입니다 \u2014 사용하고 공유하세요."_s);
}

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
        EXPECT_EQ(morvekShellStringsFor(c.locale, host).feedback, c.expected)
            << localeCode(c.locale);
    // The host is taken as given, whatever it is.
    EXPECT_EQ(morvekShellStringsFor(MorvekLocale::ja, u"x.test").feedback,
              u"x.test でフィードバック"_s);
}

TEST(MorvekShellStrings, FreeToUseJoinsWithEmDashColonOrNeither) {
    for (const MorvekLocale locale : allMorvekLocales) {
        const QString text = morvekShellStringsFor(locale, host).freeToUse;
        const bool dash = text.contains(u" \u2014 "_s);
        const bool colon = text.contains(u": "_s);
        switch (locale) {
        case MorvekLocale::es:
        case MorvekLocale::it:
            EXPECT_TRUE(colon && !dash) << text.toStdString();
            break;
        case MorvekLocale::en:
        case MorvekLocale::zh:
        case MorvekLocale::ja:
            EXPECT_TRUE(!colon && !dash) << text.toStdString();
            break;
        default:
            EXPECT_TRUE(dash && !colon) << text.toStdString();
        }
        // Never a hyphen or en dash standing in for the em dash.
        EXPECT_FALSE(text.contains(u" - "_s) || text.contains(u'\u2013')) << text.toStdString();
    }
}

TEST(MorvekShellStrings, ValueOutsideTheLanguagesGetsEnglish) {
    const MorvekShellStrings english = morvekShellStringsFor(MorvekLocale::en, host);
    for (const int value : {-1, 16, 1000}) {
        EXPECT_EQ(_texts(morvekShellStringsFor(static_cast<MorvekLocale>(value), host)),
                  _texts(english))
            << value;
    }
}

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
