#include "l10n/help_text.h"

#include "text/utf8.h"

#include <algorithm>

namespace {

constexpr std::size_t lineWidth = 79;

bool isHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0xAC00 && c <= 0xD7A3);
}

// The East Asian wide and full-width characters a terminal gives two columns.
bool isWide(char32_t c) {
    return isHangul(c) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xA000 && c <= 0xA4CF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Chinese and Japanese break between any two characters; Korean, like the Latin scripts, at
// spaces.
bool breaksAround(char32_t c) {
    return isWide(c) && !isHangul(c);
}

// What must not begin a line: closing punctuation, and the small kana and marks that belong to
// the syllable before them. It stays with what comes before it.
bool isClosing(char32_t c) {
    return std::u32string_view(U".,:;!?)]}、。，．：；！？）」』】〉》"
                               U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶーゝゞヽヾ々")
               .find(c) != std::u32string_view::npos;
}

// A run of text no line breaks inside, and whether a space comes before it.
struct Piece {
    std::string text;
    std::size_t columns = 0;
    bool spaceBefore = false;
    bool breakAfter = false; // it ends in a character a line may break after
};

std::vector<Piece> piecesOf(std::string_view text) {
    std::vector<Piece> pieces;
    bool space = false;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8CodePoint c = codePointAt(text, at);
        const std::string_view bytes = text.substr(at, c.size);
        at += c.size;
        if (c.value == U' ') {
            space = true;
            continue;
        }
        const bool newPiece =
            pieces.empty() || space ||
            (!isClosing(c.value) && (breaksAround(c.value) || pieces.back().breakAfter));
        if (newPiece)
            pieces.push_back({.text = {}, .columns = 0, .spaceBefore = space, .breakAfter = false});
        pieces.back().text += bytes;
        pieces.back().columns += isWide(c.value) ? 2 : 1;
        pieces.back().breakAfter = breaksAround(c.value);
        space = false;
    }
    return pieces;
}

// `text` after `first` (which is `indent` columns wide), wrapped, each further line indented.
std::string wrapped(std::string first, std::size_t indent, std::string_view text) {
    std::string result;
    std::string line = std::move(first);
    std::size_t columns = indent;
    for (const Piece& piece : piecesOf(text)) {
        const std::size_t gap = piece.spaceBefore && columns > indent ? 1 : 0;
        if (columns > indent && columns + gap + piece.columns > lineWidth) {
            result += line + '\n';
            line = std::string(indent, ' ');
            columns = indent;
        } else if (gap) {
            line += ' ';
            ++columns;
        }
        line += piece.text;
        columns += piece.columns;
    }
    return result + line + '\n';
}

} // namespace

std::string helpText(const CommandStrings& strings, const std::vector<std::string>& commandLines,
                     std::string_view summary, const std::vector<HelpEntry>& options) {
    std::string text = std::string(strings.usage) + '\n';
    for (const std::string& line : commandLines)
        text += "  " + line + '\n';
    text += '\n' + wrapped({}, 0, summary) + '\n' + std::string(strings.optionsTitle) + '\n';
    std::size_t namesWidth = 0;
    for (const HelpEntry& option : options)
        namesWidth = std::max(namesWidth, option.names.size());
    const std::size_t indent = 2 + namesWidth + 2;
    for (const HelpEntry& option : options)
        text += wrapped("  " + option.names + std::string(indent - 2 - option.names.size(), ' '),
                        indent, option.description);
    return text;
}
