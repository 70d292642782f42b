/*
 * Forwards the engine's window requests to the platform frame it owns, answering false or nothing
 * when there is no frame. Registration looks up the screen plug-in and builds the frame for the
 * engine's view.
 */
#include "window_manager.h"

#include "engine/plugin_registry.h"

#include <QMetaObject>

#include <utility>

WindowManager::WindowManager(std::unique_ptr<TopLevelFrame> frame)
    : _frame(std::move(frame)) {}

bool WindowManager::ensureInitialized() const {
    return _frame != nullptr;
}

bool WindowManager::waitUntilReadyToShow(const engine::WindowOptions& options,
                                         std::function<void()> ready) {
    if (!_frame || !_frame->readyToShow(options))
        return false;
    // Queued, so `ready` runs later from the event loop, after this call has returned true, never
    // inside it.
    if (ready)
        QMetaObject::invokeMethod(this, std::move(ready), Qt::QueuedConnection);
    return true;
}

bool WindowManager::show() {
    return _frame && _frame->show();
}

bool WindowManager::focus() {
    return _frame && _frame->focus();
}

std::optional<engine::WindowPlacement> WindowManager::placement() const {
    return _frame ? _frame->placement() : std::nullopt;
}

void WindowManager::watchPlacement(std::function<void()> changed) {
    if (_frame)
        _frame->watchPlacement(std::move(changed));
}

void windowManagerRegister(engine::PluginRegistrar* registrar) {
    // Null when the screen plug-in is absent or is not a ScreenRetrieverInterface; the Linux frame
    // then does not centre.
    auto* screens = qobject_cast<engine::ScreenRetrieverInterface*>(
        engine::publishedPlugin(registrar, QStringLiteral("screen_retriever")));
    engine::publish(registrar, new WindowManager(makeTopLevelFrame(engine::windowOf(registrar),
                                                                   screens, registrar)));
}
