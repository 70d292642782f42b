#include "ui/results_view/shown_text.h"

#include "text/qt_text.h"

QString shownText(const std::string& text) {
    QString shown = toQString(text.size() > std::size_t(4 * shownLength)
                                  ? text.substr(0, std::size_t(4 * shownLength))
                                  : text);
    if (shown.size() <= shownLength)
        return shown;
    // Never half of a character outside the Basic Multilingual Plane.
    shown.truncate(shown[shownLength - 1].isHighSurrogate() ? shownLength - 1 : shownLength);
    return shown + u'…';
}
