#pragma once

#include <QString>

#include <string>

// Laying out megabytes of text holds the UI thread for minutes: a view shows at most this many
// characters of a label or a value, ending in "…". Copies and saved reports keep the whole text.
inline constexpr qsizetype shownLength = 500;

// `text` (UTF-8) as a view shows it: at most shownLength characters, then "…".
QString shownText(const std::string& text);
