/*
 * Builds the report as one HTML page by string concatenation. htmlReport writes the head with its
 * content policy and inline style, then the header, one card per inventory section and the
 * changes, each rendered by a helper in the anonymous namespace. Labels and titles come from the
 * content's AppStrings through the Report helpers shared with the plain-text report. Every text
 * placed inside an element passes through htmlEscaped.
 */
#include "report/html_report.h"

#include "report/dates_in_words.h"
#include "report/plain_text_report.h"
#include "text/utf8.h"

#include <optional>

namespace {

// Tab and line feed are kept. The C0 controls below space, DEL (0x7F) and the C1 range 0x80–0x9F
// count as control characters and get replaced.
bool isControl(char32_t c) {
    return (c < 0x20 && c != '\t' && c != '\n') || (c >= 0x7F && c <= 0x9F);
}

// Neutral light and dark tones, by the reader's preference; on paper, black on white.
constexpr std::string_view style = R"css(
:root { color-scheme: light dark; --page: #f8f9fb; --card: #ffffff; --text: #1a1c1e;
  --muted: #5d5f63; --line: #dde0e5; }
@media (prefers-color-scheme: dark) {
  :root { --page: #111316; --card: #1d2024; --text: #e2e2e6; --muted: #a9acb2; --line: #363a40; }
}
body { margin: 0 auto; max-width: 64rem; padding: 2rem 1.5rem; background: var(--page);
  color: var(--text); font: 15px/1.45 system-ui, "Segoe UI", "Noto Sans", "Noto Sans CJK JP",
  sans-serif; }
header h1 { font-size: 1.5rem; margin: 0 0 .25rem; }
header p { margin: 0; color: var(--muted); }
main { display: grid; grid-template-columns: repeat(auto-fill, minmax(22rem, 1fr)); gap: 1rem;
  margin-top: 1.5rem; }
section { background: var(--card); border: 1px solid var(--line); border-radius: 12px;
  padding: 1rem 1.25rem; break-inside: avoid; }
h2 { font-size: 1.05rem; margin: 0 0 .6rem; }
h3 { font-size: .95rem; margin: .8rem 0 .3rem; }
dl { display: grid; grid-template-columns: minmax(7rem, max-content) 1fr; gap: .35rem 1rem;
  margin: 0; }
dt { color: var(--muted); }
dd { margin: 0; overflow-wrap: anywhere; }
ul { margin: 0; padding-left: 1.2rem; }
li { overflow-wrap: anywhere; }
.changes { margin-top: 1rem; }
@media print {
  :root { --page: #ffffff; --card: #ffffff; --text: #000000; --muted: #444444; --line: #999999; }
  body { padding: 0; max-width: none; }
}
)css";

// Only the text is escaped and the tag name is written raw, so callers pass fixed tag names. For
// example, element("h1", "a<b") gives "<h1>a&lt;b</h1>".
std::string element(std::string_view name, std::string_view text) {
    return '<' + std::string(name) + '>' + htmlEscaped(text) + "</" + std::string(name) + '>';
}

// The program name is always the heading. The saved time and the computer name each get a
// paragraph only when they are known.
std::string headerHtml(const AppStrings& strings, const ReportHeader& header) {
    std::string html = "<header>" + element("h1", header.program);
    if (header.savedAt)
        html += element(
            "p", Report::_labelled(strings.reportSaved,
                                   dateTimeInWords(strings, localDateTime(*header.savedAt))));
    if (!header.computer.empty())
        html += element("p", Report::_labelled(strings.reportComputer, header.computer));
    return html + "</header>\n";
}

// Each row becomes a dt/dd pair in the card's definition list. Row codes become localised labels
// through the same lookup that the plain-text report uses.
std::string sectionHtml(const AppStrings& strings, const SpecSection& section) {
    std::string html =
        "<section>" + element("h2", Report::_sectionTitle(strings, section.kind)) + "<dl>";
    for (const SpecRow& row : section.rows) {
        const std::string label = row.displayLabel(
            [&](const std::string& code) { return Report::_codeLabel(strings, code); });
        html += element("dt", label) + element("dd", row.displayValue(strings.freeWord));
    }
    return html + "</dl></section>\n";
}

std::string changesHtml(const AppStrings& strings, const ReportChanges& changes) {
    std::string html = "<section class=\"changes\">" + element("h2", changes.title);
    // Starts empty, so the first change always opens a group. A new h3 and list open whenever a
    // change's section differs from the previous one, so changes of one section must come together
    // to share a heading.
    std::optional<SpecSectionKind> section;
    for (const InventoryChange& change : changes.changes) {
        if (change.section != section)
            html += std::string(section ? "</ul>" : "") +
                    element("h3", Report::_sectionTitle(strings, change.section)) + "<ul>";
        section = change.section;
        html += element("li", Report::_changeLine(strings, change));
    }
    // The closing "</ul>" assumes at least one change opened a list; htmlReport calls this only
    // when the changes are not empty.
    return html + "</ul></section>\n";
}

} // namespace

// Walks the text by code point rather than by byte. A multi-byte character is copied whole, so its
// bytes are never mistaken for markup.
std::string htmlEscaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8CodePoint c = codePointAt(text, at);
        switch (c.value) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            // Also a byte that starts no valid sequence: the page is UTF-8 throughout.
            if (isControl(c.value) || c.value == replacementCharacter)
                appendUtf8(escaped, replacementCharacter);
            else
                escaped += text.substr(at, c.size);
        }
        at += c.size;
    }
    return escaped;
}

std::string htmlReport(const ReportContent& content) {
    const AppStrings& strings = content.strings();
    // Without a header the title falls back to "Tessary". With a known computer it becomes
    // "program — computer".
    std::string title = content.header ? content.header->program : std::string("Tessary");
    if (content.header && !content.header->computer.empty())
        title += " \u2014 " + content.header->computer;

    std::string html = "<!DOCTYPE html>\n<html lang=\"" +
                       std::string(localeCode(content.language)) + "\">\n<head>\n";
    // The policy loads nothing and allows only inline style, which is why the stylesheet is
    // embedded rather than linked.
    html += "<meta charset=\"utf-8\">\n"
            "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
            "style-src 'unsafe-inline'\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
            "<meta name=\"color-scheme\" content=\"light dark\">\n";
    html += element("title", title) + "\n<style>" + std::string(style) + "</style>\n</head>\n";
    html += "<body>\n";
    if (content.header)
        html += headerHtml(strings, *content.header);
    html += "<main>\n";
    for (const SpecSection& section : content.inventory.sections())
        html += sectionHtml(strings, section);
    html += "</main>\n";
    // An empty change list adds no section, which meets changesHtml's need for at least one
    // change.
    if (content.changes && !content.changes->changes.empty())
        html += changesHtml(strings, *content.changes);
    return html + "</body>\n</html>\n";
}
