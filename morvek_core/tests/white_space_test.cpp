#include "text/white_space.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(WhiteSpace, CoversUnicodeSpacesAndTheByteOrderMark) {
    for (const char16_t c :
         {u'\t', u'\n', u'\v', u'\f', u'\r', u' ', u'\u00A0', u'\u1680', u'\u2000', u'\u2005',
          u'\u200A', u'\u2028', u'\u2029', u'\u202F', u'\u205F', u'\u3000', u'\uFEFF'})
        EXPECT_TRUE(isWhiteSpace(c)) << int(c);
    for (const char16_t c : {u'a', u'\0', u'\u0085', u'\u180E', u'\u200B', u'\u1FFF', u'\u200C'})
        EXPECT_FALSE(isWhiteSpace(c)) << int(c);
}

TEST(WhiteSpace, TrimmingAlsoRemovesNextLineButKeepsInnerRuns) {
    EXPECT_EQ(trimmedText(u"\u0085\uFEFF a \u00A0 b\u3000\u0085"), u"a \u00A0 b"_s);
    EXPECT_EQ(trimmedText(u" \t\r\n"), QString());
    EXPECT_EQ(trimmedTextEnd(u"  a b \n\u2029"), u"  a b"_s);
    EXPECT_EQ(trimmedTextEnd(u"\u200Bx\u200B"), u"\u200Bx\u200B"_s);
}

} // namespace
