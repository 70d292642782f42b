#pragma once

#include <string>
#include <string_view>

// Text (UTF-8) from outside the program as it may reach a terminal, a card or the clipboard: every
// control character (C0, DEL and C1, the line and paragraph separators U+2028 and U+2029, and the
// bidirectional controls U+202A–U+202E and U+2066–U+2069) is shown as U+FFFD, so that a crafted
// value can neither move the cursor, clear the screen, reorder a line nor forge report lines.
// `kept` lists ASCII control characters that stay as they are.
std::string visibleText(std::string_view text, std::string_view kept = {});

// Collector output text for a terminal: line feeds and tabs stay, and so does a carriage return
// that ends a line (output saved on Windows); every other control character becomes U+FFFD.
std::string visibleJson(std::string_view text);
