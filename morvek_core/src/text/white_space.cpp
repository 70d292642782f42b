/*
 * Trims by moving two indices inward over the characters isTrimmedAtEnds accepts, then copying the
 * slice between them; a text that is all blanks gives an empty string.
 */
#include "text/white_space.h"

QString trimmedText(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmedAtEnds(text[begin].unicode()))
        ++begin;
    while (end > begin && isTrimmedAtEnds(text[end - 1].unicode()))
        --end;
    return text.sliced(begin, end - begin).toString();
}

QString trimmedTextEnd(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && isTrimmedAtEnds(text[end - 1].unicode()))
        --end;
    return text.first(end).toString();
}
