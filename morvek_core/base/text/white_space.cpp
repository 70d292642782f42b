/*
 * Trims code points that isTrimmedAtEnds accepts by scanning whole code points inward from the
 * start, the end, or both.
 */
#include "text/white_space.h"

#include "text/utf8.h"

namespace {

// Walks backwards one code point at a time and never past `begin`, so the kept part cannot overlap
// what was already trimmed from the front.
std::size_t endOfKept(std::string_view text, std::size_t begin) {
    std::size_t end = text.size();
    while (end > begin) {
        const std::size_t start = codePointStartBefore(text, end);
        if (!isTrimmedAtEnds(codePointAt(text, start).value))
            break;
        end = start;
    }
    return end;
}

} // namespace

std::string trimmedText(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const Utf8CodePoint c = codePointAt(text, begin);
        if (!isTrimmedAtEnds(c.value))
            break;
        begin += c.size;
    }
    // When every code point is trimmed, begin reaches the size, endOfKept returns it unchanged,
    // and the result is empty.
    return std::string(text.substr(begin, endOfKept(text, begin) - begin));
}

std::string trimmedTextEnd(std::string_view text) {
    return std::string(text.substr(0, endOfKept(text, 0)));
}
