#pragma once

// What the window and screen plug-ins offer, as interfaces the engine hands over with each
// published plug-in. The application and the other plug-ins reach a plug-in through
// qobject_cast to its interface, which checks the plug-in's type at run time without linking its
// code; a call is then checked by the compiler.

#include "engine/window_options.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

namespace engine {

// Published as "window_manager": sizes, centres, limits, titles, shows and focuses the
// application's top-level window.
class WindowManagerInterface {
public:
    virtual ~WindowManagerInterface() = default;

    virtual bool ensureInitialized() const = 0;
    // Applies the options when the window can take them: the normal title bar, not full screen,
    // maximised or minimised, then the size, centred in the work area of the display holding the
    // pointer, then the minimum size, background, taskbar entry and title. Then queues `ready`
    // on the event loop without waiting for it; the plug-in drops it if it goes first.
    virtual bool waitUntilReadyToShow(const WindowOptions& options,
                                      std::function<void()> ready) = 0;
    // Shows the window; a window the user has already closed stays closed.
    virtual bool show() = 0;
    virtual bool focus() = 0;
    // Where the window is now; nothing where the platform's frame cannot tell.
    virtual std::optional<WindowPlacement> placement() const { return std::nullopt; }
    // Calls `changed` on the event loop whenever the window moves, is resized, maximised or
    // restored, for as long as the window lives.
    virtual void watchPlacement(std::function<void()> changed) { (void)changed; }
};

// Published as "screen_retriever": where the pointer is, and which display holds a point.
class ScreenRetrieverInterface {
public:
    virtual ~ScreenRetrieverInterface() = default;

    // The pointer's position in the virtual desktop.
    virtual QPoint cursorScreenPoint() const = 0;
    // The usable area (without panels) of the display holding `point`, or of the primary display
    // when none does.
    virtual QRect workAreaAt(QPoint point) const = 0;
};

} // namespace engine

Q_DECLARE_INTERFACE(engine::WindowManagerInterface, "com.morvek.engine.WindowManager/1")
Q_DECLARE_INTERFACE(engine::ScreenRetrieverInterface, "com.morvek.engine.ScreenRetriever/1")
