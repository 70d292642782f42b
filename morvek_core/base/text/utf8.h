#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Walking UTF-8 text by code points. The text is expected to be valid (decoded leniently first);
// a byte that starts no valid sequence counts as one code point of its own, U+FFFD.

inline constexpr char32_t replacementCharacter = U'\uFFFD';

struct Utf8CodePoint {
    char32_t value;
    std::size_t size; // in bytes, at least 1
};

// The code point that starts at byte `at` (< text.size()).
Utf8CodePoint codePointAt(std::string_view text, std::size_t at);

// Where the code point that ends at byte `end` (> 0) starts.
std::size_t codePointStartBefore(std::string_view text, std::size_t end);

// Appends the UTF-8 form of `codePoint`.
void appendUtf8(std::string& text, char32_t codePoint);
