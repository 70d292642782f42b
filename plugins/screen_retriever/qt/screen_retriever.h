#pragma once

#include "engine/plugin_interfaces.h"

#include <QObject>
#include <QPoint>
#include <QRect>

namespace engine {
struct PluginRegistrar;
}

// What the displays look like, from Qt's screens.
class ScreenRetriever : public QObject, public engine::ScreenRetrieverInterface {
    Q_OBJECT
    Q_INTERFACES(engine::ScreenRetrieverInterface)

public:
    using QObject::QObject;

    QPoint cursorScreenPoint() const override;
    QRect workAreaAt(QPoint point) const override;
};

// Registers the plug-in with the engine under "screen_retriever".
void screenRetrieverRegister(engine::PluginRegistrar* registrar);
