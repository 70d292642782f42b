#pragma once

// The window that the application sizes, centres, titles, shows and focuses. Where the engine's
// view is a top-level window of its own (Linux) that is the view; on Windows the view is a child
// of the host's window, and the host's window is the one the user sees.

#include "engine/plugin_interfaces.h"
#include "engine/window_options.h"

#include <functional>
#include <memory>
#include <optional>

class QQuickWindow;

namespace engine {
struct PluginRegistrar;
}

class TopLevelFrame {
public:
    virtual ~TopLevelFrame() = default;

    // The normal title bar, not full screen, maximised or minimised, then the size, centred in
    // the work area of the display holding the pointer (or the placement, where there is one),
    // then the minimum size, background, taskbar entry and title. False when there is no window
    // any more.
    virtual bool readyToShow(const engine::WindowOptions& options) = 0;
    // Shows the window; one that the user has already closed stays closed.
    virtual bool show() = 0;
    virtual bool focus() = 0;
    // Where the window is, and a call whenever that changes; nothing where the frame cannot tell.
    virtual std::optional<engine::WindowPlacement> placement() const { return std::nullopt; }
    virtual void watchPlacement(std::function<void()> changed) { (void)changed; }
};

// This platform's frame around `view`; `screens` is the screen plug-in, or null.
std::unique_ptr<TopLevelFrame> makeTopLevelFrame(QQuickWindow* view,
                                                 const engine::ScreenRetrieverInterface* screens,
                                                 engine::PluginRegistrar* registrar);
