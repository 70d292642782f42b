#pragma once

#include "top_level_frame.h"

#include <QObject>
#include <QString>

#include <memory>

namespace engine {
struct PluginRegistrar;
}

// Sizes, centres, limits, titles, shows and focuses the application's top-level window. The
// application calls it by method name through the engine's plug-in registry.
class WindowManager : public QObject {
    Q_OBJECT

public:
    explicit WindowManager(std::unique_ptr<TopLevelFrame> frame);

    Q_INVOKABLE bool ensureInitialized() const;
    // Applies the options when the window can take them: the normal title bar, not full screen,
    // maximised or minimised, then the size, centred in the work area of the display holding the
    // pointer, then the minimum size, background, taskbar entry and title. Then calls `ready`
    // (a slot name on `receiver`) without waiting for it.
    Q_INVOKABLE bool waitUntilReadyToShow(const engine::WindowOptions& options, QObject* receiver,
                                          const QString& ready);
    // Shows the window; a window the user has already closed stays closed.
    Q_INVOKABLE bool show();
    Q_INVOKABLE bool focus();

private:
    std::unique_ptr<TopLevelFrame> _frame;
};

// Registers the plug-in with the engine under "window_manager". Needs "screen_retriever" to be
// registered first.
void windowManagerRegister(engine::PluginRegistrar* registrar);
