#pragma once

// What the window plug-in applies to the top-level window before it is shown: one value that the
// application hands through the plug-in registry.

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace engine {

// Where a window is: the area the view fills when the window is neither maximised nor minimised,
// in logical pixels of the virtual desktop, and whether it is maximised.
struct WindowPlacement {
    QRect normal;
    bool maximized = false;

    bool operator==(const WindowPlacement&) const = default;
};

struct WindowOptions {
    QSize size; // logical pixels of the area the view fills
    bool centre = false;
    // Where the window was left, taken instead of the size and the centring.
    std::optional<WindowPlacement> placement;
    QSize minimumSize;
    QColor background;
    bool skipTaskbar = false;
    QString title;
};

} // namespace engine
