#pragma once

// What the window plug-in applies to the top-level window before it is shown: one value that the
// application hands through the plug-in registry.

#include <QColor>
#include <QSize>
#include <QString>

namespace engine {

struct WindowOptions {
    QSize size; // logical pixels of the area the view fills
    bool centre = false;
    QSize minimumSize;
    QColor background;
    bool skipTaskbar = false;
    QString title;
};

} // namespace engine
