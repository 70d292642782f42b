#pragma once

// The white-space rules shared by everything that cleans up collected or typed text: the Unicode
// spaces, line and paragraph separators, and the byte-order mark, which collected text often
// carries. Free of Qt, so that the Windows code built without it uses the same rules.

constexpr bool isWhiteSpace(char16_t c) {
    switch (c) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u' ':
    case u'\u00A0':
    case u'\u1680':
    case u'\u2028':
    case u'\u2029':
    case u'\u202F':
    case u'\u205F':
    case u'\u3000':
    case u'\uFEFF':
        return true;
    default:
        return c >= u'\u2000' && c <= u'\u200A';
    }
}

// What trimming removes from the ends of a text: white space and U+0085 (NEXT LINE).
constexpr bool isTrimmedAtEnds(char16_t c) {
    return isWhiteSpace(c) || c == u'\u0085';
}
