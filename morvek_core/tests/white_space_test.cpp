/*
 * Pins down which code points isWhiteSpace counts, and how trimmedText and trimmedTextEnd strip
 * UTF-8 text at its ends only.
 */
#include "text/white_space.h"

#include <gtest/gtest.h>

namespace {

TEST(WhiteSpace, CoversUnicodeSpacesAndTheByteOrderMark) {
    for (const char32_t c :
         {U'\t', U'\n', U'\v', U'\f', U'\r', U' ', U'\u00A0', U'\u1680', U'\u2000', U'\u2005',
          U'\u200A', U'\u2028', U'\u2029', U'\u202F', U'\u205F', U'\u3000', U'\uFEFF'})
        EXPECT_TRUE(isWhiteSpace(c)) << int(c);
    // U+0085 is not white space here, yet trimmedText strips it from both ends in the next test.
    for (const char32_t c :
         {U'a', U'\0', U'\u0085', U'\u180E', U'\u200B', U'\u1FFF', U'\u200C', U'\U0001F600'})
        EXPECT_FALSE(isWhiteSpace(c)) << int(c);
}

TEST(WhiteSpace, TrimmingAlsoRemovesNextLineButKeepsInnerRuns) {
    EXPECT_EQ(trimmedText("\u0085\uFEFF a \u00A0 b\u3000\u0085"), "a \u00A0 b");
    EXPECT_EQ(trimmedText(" \t\r\n"), "");
    EXPECT_EQ(trimmedTextEnd("  a b \n\u2029"), "  a b");
    EXPECT_EQ(trimmedTextEnd("\u200Bx\u200B"), "\u200Bx\u200B");
    // Multi-byte characters next to the trimmed ends stay whole.
    EXPECT_EQ(trimmedText("\u3000\U0001F600é\u00A0"), "\U0001F600é");
    // A no-break space written as its two UTF-8 bytes is removed whole, leaving an empty result.
    EXPECT_EQ(trimmedTextEnd("\xC2\xA0"), "");
}

} // namespace
