#include "engine/top_level_messages.h"
#include "top_level_frame.h"
#include "win32_window_manager.h"

#include <QPointer>
#include <QQuickWindow>

#include <optional>

namespace {

// The host's window around the view, reached through the engine: it only exists as the view's
// parent once the host has adopted the view, which happens after the plug-ins are registered.
class HostFrame final : public TopLevelFrame {
public:
    HostFrame(QQuickWindow* view, engine::PluginRegistrar* registrar)
        : _view(view)
        , _registrar(registrar) {
        // The minimum size is kept by answering the host window's WM_GETMINMAXINFO.
        _delegate = engine::registerTopLevelMessageDelegate(
            registrar,
            [this](std::uintptr_t window, unsigned message, std::uintptr_t wparam,
                   std::intptr_t lparam) -> std::optional<std::intptr_t> {
                if (!_manager)
                    return std::nullopt;
                return _manager->HandleTopLevelMessage(reinterpret_cast<HWND>(window), message,
                                                       wparam, lparam);
            });
    }
    ~HostFrame() override { engine::unregisterTopLevelMessageDelegate(_registrar, _delegate); }

    bool readyToShow(const engine::WindowOptions& options) override {
        Win32WindowManager* manager = hostWindow();
        if (!manager || !_view)
            return false;
        // The view paints the client area, so the background belongs to it.
        _view->setColor(options.background);
        return manager->ReadyToShow({
            .size = {options.size.width(), options.size.height()},
            .centre = options.centre,
            .minimumSize = {options.minimumSize.width(), options.minimumSize.height()},
            .skipTaskbar = options.skipTaskbar,
            .title = options.title.toStdString(),
        });
    }

    bool show() override {
        Win32WindowManager* manager = hostWindow();
        return manager && manager->Show();
    }

    bool focus() override {
        Win32WindowManager* manager = hostWindow();
        return manager && manager->Focus();
    }

private:
    Win32WindowManager* hostWindow() {
        if (_manager)
            return &*_manager;
        if (!_view)
            return nullptr;
        const auto window = reinterpret_cast<HWND>(engine::topLevelWindowOf(_registrar));
        // Until the host has adopted the view, the view is its own top-level window.
        if (window == nullptr || window == reinterpret_cast<HWND>(_view->winId()))
            return nullptr;
        _manager.emplace(window);
        return &*_manager;
    }

    QPointer<QQuickWindow> _view;
    engine::PluginRegistrar* _registrar;
    int _delegate = 0;
    std::optional<Win32WindowManager> _manager;
};

} // namespace

std::unique_ptr<TopLevelFrame> makeTopLevelFrame(QQuickWindow* view,
                                                 const engine::ScreenRetrieverInterface*,
                                                 engine::PluginRegistrar* registrar) {
    if (!view)
        return nullptr;
    return std::make_unique<HostFrame>(view, registrar);
}
