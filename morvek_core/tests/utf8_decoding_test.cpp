#include "text/utf8_decoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8Decoding, ReplacesEachMaximalMalformedSubsequenceOnce) {
    const struct {
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "é€\U0001F600"},
        {"\xEF\xBB\xBFx", "\uFEFFx"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        // Stray and invalid bytes: one replacement each.
        {"a\x80z", "a\uFFFDz"},
        {"\xC0\xAF", "\uFFFD\uFFFD"},
        {"\xFF\xFE", "\uFFFD\uFFFD"},
        // A valid start cut short is one malformed subsequence, at the end or before ASCII.
        {"\xE2\x82", "\uFFFD"},
        {"\xF0\x9F\x98z", "\uFFFDz"},
        {"\xE2\x82\xE2\x82\xAC", "\uFFFD€"},
        // Overlong forms, surrogates and code points above U+10FFFF are not starts at all.
        {"\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x8F\xBF\xBF", "\U0010FFFF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeUtf8Lenient(c.bytes), c.expected) << c.bytes;
}

} // namespace
