/*
 * Walks UTF-8 text by code points in either direction and encodes one back. A malformed or
 * cut-short sequence reads as a replacement character of size one, so a caller stepping by the
 * returned size always moves forward.
 */
#include "text/utf8.h"

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

Utf8CodePoint codePointAt(std::string_view text, std::size_t at) {
    // `at` must lie inside `text`.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t size = 1;
    char32_t value = lead;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        value = lead & 0x07;
    } else if (lead > 0x7F) {
        return {replacementCharacter, 1};
    }
    if (at + size > text.size())
        return {replacementCharacter, 1};
    for (std::size_t i = 1; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte))
            return {replacementCharacter, 1};
        // E2 82 AC decodes step by step: 0x02, then (0x02 << 6) | 0x02 = 0x82, then (0x82 << 6) |
        // 0x2C = 0x20AC.
        value = (value << 6) | (byte & 0x3F);
    }
    return {value, size};
}

std::size_t codePointStartBefore(std::string_view text, std::size_t end) {
    // `end` must be above zero; the loop steps back at most three bytes, the farthest a four-byte
    // lead can stand.
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 && isContinuation(static_cast<unsigned char>(text[start])))
        --start;
    // A stray continuation byte stands alone.
    return codePointAt(text, start).size == end - start ? start : end - 1;
}

void appendUtf8(std::string& text, char32_t codePoint) {
    const auto byte = [&](char32_t value) { text += static_cast<char>(value); };
    if (codePoint < 0x80) {
        byte(codePoint);
    } else if (codePoint < 0x800) {
        // U+00E9 gives 0xC0 | 0x03 = 0xC3, then 0x80 | 0x29 = 0xA9.
        byte(0xC0 | (codePoint >> 6));
        byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        byte(0xE0 | (codePoint >> 12));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    } else {
        byte(0xF0 | (codePoint >> 18));
        byte(0x80 | ((codePoint >> 12) & 0x3F));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    }
}
