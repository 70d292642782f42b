#include "ui/components/morvek_icon_font.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <QStringList>

QString MorvekIconFont::family() {
    static const QString registered = [] {
        // The system's fonts first: a font added before them gives way to a system font of the
        // same family (the font's own package has one, in a slower format).
        QFontDatabase::families();
        // Adding a font tells every window that the font database changed, and a window that
        // hears it drops its font engines and lays out all of its text again before its next
        // frame. No text can use this font before it is added, so no window needs to hear.
        const QSignalBlocker quiet(qGuiApp);
        const QStringList families =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(
                QStringLiteral(":/morvek/fonts/MaterialIcons-Regular.ttf")));
        if (families.isEmpty()) {
            qWarning("the icon font could not be read: icons show as boxes");
            return QString();
        }
        return families.first();
    }();
    return registered;
}
