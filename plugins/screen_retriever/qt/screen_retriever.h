#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

namespace engine {
struct PluginRegistrar;
}

// What the displays look like: where the pointer is, and which display holds a point.
class ScreenRetriever : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The pointer's position in the virtual desktop.
    Q_INVOKABLE QPoint cursorScreenPoint() const;
    // The usable area (without panels) of the display holding `point`, or of the primary display
    // when none does.
    Q_INVOKABLE QRect workAreaAt(QPoint point) const;
};

// Registers the plug-in with the engine under "screen_retriever".
void screenRetrieverRegister(engine::PluginRegistrar* registrar);
