#pragma once

#include <string>
#include <string_view>

// Makes bytes valid UTF-8 without ever failing: each maximal malformed subsequence (a stray byte,
// or the valid start of a sequence that is cut short) becomes one U+FFFD, as the Unicode Standard
// and the WHATWG Encoding Standard recommend. A byte-order mark is kept.
std::string decodeUtf8Lenient(std::string_view bytes);
