/*
 * Tests the outbound links to the maker's site. morvekTrackedUrl appends utm_source, utm_medium
 * and utm_campaign, built from the app spec and a medium name. morvekFeedbackUrl builds the
 * localized feedback address from the spec's maker address. The last test chains the two, as the
 * shell does for its footer link. `_app` gives a fixed AppSpec whose maker address each test can
 * replace.
 */
#include "analytics/outbound_links.h"
#include "qt_printers.h"
#include "text/qt_text.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The aggregate is filled by position: the id and version feed the campaign query, the fifth value
// is the maker address the feedback tests read, and the last two values stay empty.
AppSpec _app(QString makerUrl = u"https://morvek.example"_s) {
    return {u"tessary"_s, u"Tessary"_s, u"0.1.0"_s, u"Morvek"_s, std::move(makerUrl), {}, {}};
}

TEST(MorvekTrackedUrl, AppendsTheCampaignQueryAfterQuestionMarkOrAmpersand) {
    const struct {
        QString url;
        QString medium;
        QString expected;
    } cases[] = {
        // The about link: the stored address, no slash added before the query.
        {u"https://morvek.example"_s, u"about"_s,
         u"https://morvek.example?utm_source=tessary&utm_medium=about&utm_campaign=v0.1.0"_s},
        // An existing query is extended, never given a second "?".
        {u"https://morvek.example/p?lang=de"_s, u"footer"_s,
         u"https://morvek.example/p?lang=de&utm_source=tessary&utm_medium=footer&utm_campaign=v0.1.0"_s},
        {u"https://morvek.example/?"_s, u"footer"_s,
         u"https://morvek.example/?&utm_source=tessary&utm_medium=footer&utm_campaign=v0.1.0"_s},
        // The address is not parsed: a "?" anywhere counts, a fragment stays where it is.
        {u"https://morvek.example/#top?"_s, u"about"_s,
         u"https://morvek.example/#top?&utm_source=tessary&utm_medium=about&utm_campaign=v0.1.0"_s},
        {u""_s, u"about"_s, u"?utm_source=tessary&utm_medium=about&utm_campaign=v0.1.0"_s},
    };
    // The campaign is "v" plus the spec's version, so 0.1.0 gives v0.1.0. The separator depends
    // only on whether the address already holds a "?", so an empty address starts with "?".
    for (const auto& c : cases)
        EXPECT_EQ(morvekTrackedUrl(c.url, c.medium, _app()), c.expected) << c.url.toStdString();
}

TEST(MorvekTrackedUrl, EncodesEachValueAsAQueryComponent) {
    const struct {
        QString medium;
        QString encoded;
    } cases[] = {
        {u"side bar"_s, u"side+bar"_s},
        {u"a&b=c?d/e#f+g%h"_s, u"a%26b%3Dc%3Fd%2Fe%23f%2Bg%25h"_s},
        {u"Az09-._~"_s, u"Az09-._~"_s},
        {u"\u00FC\u20AC"_s, u"%C3%BC%E2%82%AC"_s},
        {u"\U0001F600"_s, u"%F0%9F%98%80"_s},
        {u""_s, u""_s},
    };
    // Per the cases, a space becomes "+" and reserved characters are percent-encoded. Letters,
    // digits and "-._~" stay as they are. Non-ASCII characters become their UTF-8 bytes: ü gives
    // %C3%BC, and the four-byte emoji gives four escapes.
    for (const auto& c : cases) {
        EXPECT_EQ(morvekTrackedUrl(u"https://m.example", c.medium, _app()),
                  u"https://m.example?utm_source=tessary&utm_medium="_s + c.encoded +
                      u"&utm_campaign=v0.1.0"_s)
            << c.medium.toStdString();
    }
    // The identity's values are encoded the same way.
    AppSpec app = _app();
    app.id = u"my tool&co"_s;
    app.version = u"1.0 beta"_s;
    EXPECT_EQ(
        morvekTrackedUrl(u"https://m.example", u"footer", app),
        u"https://m.example?utm_source=my+tool%26co&utm_medium=footer&utm_campaign=v1.0+beta"_s);
}

TEST(MorvekFeedbackUrl, EnglishHasNoLanguageSegmentOthersHaveTheirCode) {
    EXPECT_EQ(morvekFeedbackUrl(MorvekLocale::en, _app()), u"https://morvek.example/feedback/"_s);
    EXPECT_EQ(morvekFeedbackUrl(MorvekLocale::de, _app()),
              u"https://morvek.example/de/feedback/"_s);
    // Every other locale puts its localeCode as one path segment between the maker address and
    // "/feedback/".
    for (const MorvekLocale locale : allMorvekLocales) {
        if (locale == MorvekLocale::en)
            continue;
        EXPECT_EQ(morvekFeedbackUrl(locale, _app()),
                  u"https://morvek.example/"_s + toQString(localeCode(locale)) + u"/feedback/"_s)
            << localeCode(locale);
    }
    // No code to put into the address: the English page.
    EXPECT_EQ(morvekFeedbackUrl(static_cast<MorvekLocale>(16), _app()),
              u"https://morvek.example/feedback/"_s);
}

TEST(MorvekFeedbackUrl, IgnoresAnyNumberOfTrailingSlashes) {
    // Trailing slashes are removed before the path is appended, so one slash and three slashes
    // give the same result.
    for (const QString& makerUrl : {u"https://morvek.example/"_s, u"https://morvek.example///"_s}) {
        EXPECT_EQ(morvekFeedbackUrl(MorvekLocale::en, _app(makerUrl)),
                  u"https://morvek.example/feedback/"_s);
        EXPECT_EQ(morvekFeedbackUrl(MorvekLocale::ja, _app(makerUrl)),
                  u"https://morvek.example/ja/feedback/"_s);
    }
}

TEST(MorvekOutboundLinks, FooterLinkAsTheShellBuildsIt) {
    // The feedback address ends in a slash and holds no "?", so the tracking query follows
    // "/feedback/" with a "?".
    EXPECT_EQ(morvekTrackedUrl(morvekFeedbackUrl(MorvekLocale::de, _app()), u"footer", _app()),
              u"https://morvek.example/de/feedback/"
              u"?utm_source=tessary&utm_medium=footer&utm_campaign=v0.1.0"_s);
    EXPECT_EQ(morvekTrackedUrl(morvekFeedbackUrl(MorvekLocale::en, _app()), u"footer", _app()),
              u"https://morvek.example/feedback/"
              u"?utm_source=tessary&utm_medium=footer&utm_campaign=v0.1.0"_s);
}

} // namespace
