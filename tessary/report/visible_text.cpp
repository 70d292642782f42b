/*
 * Replaces control characters in inventory text with U+FFFD before it is shown or written.
 * withVisibleText applies this to the label, value and free text of every row. visibleJson keeps
 * line feeds, tabs and CR LF pairs, and replaces any lone carriage return.
 */
#include "visible_text.h"

#include <optional>

namespace {

constexpr QChar replacement = QChar::ReplacementCharacter;

bool isControl(QChar c) {
    // C0 controls below 0x20, DEL and the C1 range up to 0x9F; tab (0x09) and line feed count too
    // unless kept.
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

std::optional<QString> visible(const std::optional<QString>& text) {
    return text ? std::optional(visibleText(*text)) : std::nullopt;
}

} // namespace

QString visibleText(QStringView text, QStringView kept) {
    QString shown = text.toString();
    for (QChar& c : shown)
        if (isControl(c) && !kept.contains(c))
            c = replacement;
    return shown;
}

Tessary withVisibleText(const Tessary& inventory) {
    std::vector<SpecSection> sections = inventory.sections();
    for (SpecSection& section : sections)
        for (SpecRow& row : section.rows) {
            row.label = visible(row.label);
            row.value = visibleText(row.value);
            row.free = visible(row.free);
        }
    return Tessary(std::move(sections));
}

QString visibleJson(QStringView text) {
    QString shown = visibleText(text, u"\n\t\r");
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (shown[i] == u'\r' && (i + 1 == shown.size() || shown[i + 1] != u'\n'))
            shown[i] = replacement;
    return shown;
}
