#include "text/white_space.h"

bool isWhiteSpace(char16_t c) {
    switch (c) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u' ':
    case u'\u00A0':
    case u'\u1680':
    case u'\u2028':
    case u'\u2029':
    case u'\u202F':
    case u'\u205F':
    case u'\u3000':
    case u'\uFEFF':
        return true;
    default:
        return c >= u'\u2000' && c <= u'\u200A';
    }
}

namespace {

bool isTrimmed(char16_t c) {
    return isWhiteSpace(c) || c == u'\u0085';
}

} // namespace

QString trimmedText(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text[begin].unicode()))
        ++begin;
    while (end > begin && isTrimmed(text[end - 1].unicode()))
        --end;
    return text.sliced(begin, end - begin).toString();
}

QString trimmedTextEnd(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && isTrimmed(text[end - 1].unicode()))
        --end;
    return text.first(end).toString();
}
