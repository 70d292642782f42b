/*
 * Describes the frame's home view: the TessaryHome QML type of the Tessary module, loaded from its
 * resource path, with the three text faces that its cards use.
 */
#include "ui/home/tessary_home.h"

MorvekHome tessaryHome() {
    return {
        .module = QStringLiteral("Tessary"),
        .type = QStringLiteral("TessaryHome"),
        .faces =
            {
                {.pixelSize = 14, .weight = 700}, // the cards' titles
                {.pixelSize = 14, .weight = 400}, // the rows' labels
                {.pixelSize = 14, .weight = 600}, // the rows' values
            },
        .file = QUrl(QStringLiteral("qrc:/qt/qml/Tessary/src/ui/home/TessaryHome.qml")),
    };
}
