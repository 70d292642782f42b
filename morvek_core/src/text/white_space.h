#pragma once

#include <QString>
#include <QStringView>

// The white-space rules shared by everything that cleans up collected or typed text: the Unicode
// spaces, line and paragraph separators, and the byte-order mark, which collected text often
// carries.
bool isWhiteSpace(char16_t c);

// Removes white space and U+0085 (NEXT LINE) from both ends.
QString trimmedText(QStringView text);

// Removes white space and U+0085 from the end only.
QString trimmedTextEnd(QStringView text);
