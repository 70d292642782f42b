#pragma once

// What plug-ins and the application see of the engine, inside the same toolkit: each plug-in
// publishes one object under its name, and the application reaches it by that name, calling it
// only through the interface it implements (plugin_interfaces.h; the plug-ins' native code is not
// linked into the application).

#include <QObject>
#include <QString>

class QQmlEngine;
class QQuickWindow;

namespace engine {

struct PluginRegistrar;

// The window the view renders into.
QQuickWindow* windowOf(PluginRegistrar* registrar);

// Publishes `plugin` under the registrar's name; the engine owns it from then on.
void publish(PluginRegistrar* registrar, QObject* plugin);

// Another plug-in published with the same engine, or null.
QObject* publishedPlugin(PluginRegistrar* registrar, const QString& name);

// What the application's entry point receives.
struct EntryContext {
    QQmlEngine* qmlEngine;
    QQuickWindow* window;
    // The published plug-ins, as children named by their registration names.
    QObject* plugins;
    int argc;
    const char* const* argv;
};

// The application library's entry point: `extern "C"` with this name and signature.
using EntryPoint = int (*)(const EntryContext* context);
inline constexpr const char* defaultEntryPoint = "morvek_app_main";

} // namespace engine
