#include "ui/app/morvek_faces.h"

#include "ui/components/morvek_icon_font.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>

QList<MorvekFace> frameFaces() {
    return {
        {.pixelSize = 20, .weight = 600}, // the title
        {.pixelSize = 12, .weight = 400}, // the version
        {.pixelSize = 16, .weight = 800}, // the logo's initial
        {.pixelSize = 12, .weight = 500}, // the footer's link
        {.pixelSize = 14, .weight = 500}, // the buttons' labels
        {.pixelSize = 22, .icon = true},  // the top bar's icon buttons
        {.pixelSize = 18, .icon = true},  // the buttons' icons
        {.pixelSize = 14, .icon = true},  // the footer's icon
    };
}

void useOneLatinFont() {
    QFont font = QGuiApplication::font();
    const QString latin = QFontInfo(font).family();
    if (font.family() != latin) {
        font.setFamily(latin);
        QGuiApplication::setFont(font);
    }
}

void prepareFaces(const QList<MorvekFace>& faces) {
    for (const MorvekFace& face : faces) {
        QFont font = face.icon ? QFont(MorvekIconFont::family()) : QGuiApplication::font();
        font.setPixelSize(face.pixelSize);
        font.setWeight(static_cast<QFont::Weight>(face.weight));
        // Asking for a metric makes the engine, as laying out a text would.
        QFontMetricsF(font).height();
    }
}
