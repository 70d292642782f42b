/*
 * Turns arbitrary bytes into valid UTF-8 in one pass. A lead byte sets how many continuation bytes
 * are still needed and the range the next one must fall in. Each continuation byte shifts six more
 * bits into the pending code point, and a complete sequence is re-encoded through appendUtf8. A
 * byte outside the allowed range closes the pending sequence as one U+FFFD and is then read again
 * as a possible lead byte.
 */
#include "text/utf8_decoding.h"

#include "text/utf8.h"

std::string decodeUtf8Lenient(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    const auto emit = [&](char32_t codePoint) { appendUtf8(text, codePoint); };
    constexpr char32_t replacement = replacementCharacter;

    char32_t codePoint = 0;
    int needed = 0;
    int seen = 0;
    unsigned char lower = 0x80;
    unsigned char upper = 0xBF;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (needed == 0) {
            if (byte <= 0x7F) {
                emit(byte);
            } else if (byte >= 0xC2 && byte <= 0xDF) {
                needed = 1;
                codePoint = byte & 0x1F;
            } else if (byte >= 0xE0 && byte <= 0xEF) {
                // Overlong forms and surrogates are excluded by narrowing the second byte.
                lower = byte == 0xE0 ? 0xA0 : 0x80;
                upper = byte == 0xED ? 0x9F : 0xBF;
                needed = 2;
                codePoint = byte & 0x0F;
            } else if (byte >= 0xF0 && byte <= 0xF4) {
                lower = byte == 0xF0 ? 0x90 : 0x80;
                upper = byte == 0xF4 ? 0x8F : 0xBF;
                needed = 3;
                codePoint = byte & 0x07;
            } else {
                emit(replacement);
            }
            continue;
        }
        // Example E0 80: E0 narrows the range to A0–BF, so 80 fails here, emits U+FFFD and is
        // reread as a stray byte, giving a second U+FFFD.
        if (byte < lower || byte > upper) {
            // The sequence so far is one malformed subsequence; this byte starts afresh.
            emit(replacement);
            needed = seen = 0;
            lower = 0x80;
            upper = 0xBF;
            // Steps back so that the loop's increment rereads this byte. needed is nonzero only
            // after a lead byte, so i is at least 1 here.
            --i;
            continue;
        }
        lower = 0x80;
        upper = 0xBF;
        // Example E2 82 AC: the lead leaves 2, then (2 << 6) | 0x02 = 0x82, then (0x82 << 6) |
        // 0x2C = 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3F);
        if (++seen == needed) {
            emit(codePoint);
            needed = seen = 0;
        }
    }
    // A sequence cut short by the end of the input becomes one U+FFFD.
    if (needed != 0)
        emit(replacement);
    return text;
}
