#include "logic/format/visible_text.h"

#include "text/utf8.h"

namespace {

// C0, DEL and C1; the line and paragraph separators, which a terminal may break a line at; and
// the bidirectional embeddings, overrides and isolates, which reorder what follows them on the
// line.
bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

std::string visibleText(std::string_view text, std::string_view kept) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8CodePoint c = codePointAt(text, at);
        const bool isKept = c.size == 1 && kept.find(text[at]) != std::string_view::npos;
        if (isControl(c.value) && !isKept)
            appendUtf8(shown, replacementCharacter);
        else
            shown += text.substr(at, c.size);
        at += c.size;
    }
    return shown;
}

std::string visibleJson(std::string_view text) {
    using namespace std::string_view_literals;
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool lineEnd = text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
        if (text[at] == '\r' && !lineEnd)
            appendUtf8(shown, replacementCharacter);
        else
            shown += text[at];
    }
    return visibleText(shown, "\n\t\r"sv);
}
