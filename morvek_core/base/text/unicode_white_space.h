#pragma once

// The white-space rules shared by everything that cleans up collected or typed text: the Unicode
// spaces, line and paragraph separators, and the byte-order mark, which collected text often
// carries. Free of Qt, so that the command line and the Windows code use the same rules.

constexpr bool isWhiteSpace(char32_t c) {
    switch (c) {
    case U'\t':
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case U' ':
    case U'\u00A0':
    case U'\u1680':
    case U'\u2028':
    case U'\u2029':
    case U'\u202F':
    case U'\u205F':
    case U'\u3000':
    case U'\uFEFF':
        return true;
    default:
        return c >= U'\u2000' && c <= U'\u200A';
    }
}

// What trimming removes from the ends of a text: white space and U+0085 (NEXT LINE).
constexpr bool isTrimmedAtEnds(char32_t c) {
    return isWhiteSpace(c) || c == U'\u0085';
}
