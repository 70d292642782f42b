#pragma once

#include "text/unicode_white_space.h"

#include <QString>
#include <QStringView>

// Removes white space and U+0085 (NEXT LINE) from both ends.
QString trimmedText(QStringView text);

// Removes white space and U+0085 from the end only.
QString trimmedTextEnd(QStringView text);
