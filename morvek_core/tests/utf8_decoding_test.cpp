#include "qt_printers.h"
#include "text/utf8_decoding.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Utf8Decoding, ReplacesEachMaximalMalformedSubsequenceOnce) {
    const struct {
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {"plain ASCII", u"plain ASCII"_s},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", u"é€\U0001F600"_s},
        {"\xEF\xBB\xBFx", u"\uFEFFx"_s},
        {QByteArray("a\0b", 3), QStringView(u"a\0b", 3).toString()},
        // Stray and invalid bytes: one replacement each.
        {"a\x80z", u"a\uFFFDz"_s},
        {"\xC0\xAF", u"\uFFFD\uFFFD"_s},
        {"\xFF\xFE", u"\uFFFD\uFFFD"_s},
        // A valid start cut short is one malformed subsequence, at the end or before ASCII.
        {"\xE2\x82", u"\uFFFD"_s},
        {"\xF0\x9F\x98z", u"\uFFFDz"_s},
        {"\xE2\x82\xE2\x82\xAC", u"\uFFFD€"_s},
        // Overlong forms, surrogates and code points above U+10FFFF are not starts at all.
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"_s},
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"_s},
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"_s},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeUtf8Lenient(c.bytes), c.expected) << c.bytes.toHex().toStdString();
}

} // namespace
