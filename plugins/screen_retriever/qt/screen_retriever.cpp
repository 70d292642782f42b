/*
 * Answers the engine's screen queries from Qt: the pointer's position and the usable area of the
 * screen at a point.
 */
#include "screen_retriever.h"

#include "engine/plugin_registry.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

QPoint ScreenRetriever::cursorScreenPoint() const {
    return QCursor::pos();
}

QRect ScreenRetriever::workAreaAt(QPoint point) const {
    QScreen* screen = QGuiApplication::screenAt(point);
    // Off every screen, the primary screen's area is used; with no screen at all, an empty rect.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void screenRetrieverRegister(engine::PluginRegistrar* registrar) {
    engine::publish(registrar, new ScreenRetriever);
}
