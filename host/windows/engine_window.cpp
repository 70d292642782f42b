#include "engine_window.h"

// Exported by the plug-ins' native libraries.
void screenRetrieverRegister(engine::PluginRegistrar* registrar);
void windowManagerRegister(engine::PluginRegistrar* registrar);

EngineWindow::EngineWindow(const engine::Project& project)
    : _project(project) {}

// The controller goes before the base class destroys the window it lives in.
EngineWindow::~EngineWindow() {
    _viewController.reset();
}

bool EngineWindow::OnCreated() {
    if (!Win32Window::OnCreated())
        return false;

    const RECT area = ClientArea();
    engine::Engine* engine = engine::createEngine(_project);
    _viewController.reset(
        engine::createViewController(area.right - area.left, area.bottom - area.top, engine));
    if (!_viewController || engine::engineOf(_viewController.get()) == nullptr ||
        engine::nativeWindowOf(_viewController.get()) == 0)
        return false;

    RegisterPlugIns(engine::engineOf(_viewController.get()));
    SetContent(reinterpret_cast<HWND>(engine::nativeWindowOf(_viewController.get())));

    // Hidden until there is something to see, so the user never meets an empty frame.
    engine::setNextFrameCallback(
        engine::engineOf(_viewController.get()),
        [](void* self) { static_cast<EngineWindow*>(self)->Show(); }, this);
    // The first frame must not wait for the application to ask for one.
    engine::forceRedraw(_viewController.get());
    return true;
}

LRESULT EngineWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (_viewController) {
        std::intptr_t result = 0;
        if (engine::handleTopLevelMessage(_viewController.get(),
                                          reinterpret_cast<std::uintptr_t>(window), message, wparam,
                                          lparam, &result))
            return result;
        if (message == WM_FONTCHANGE)
            engine::reloadSystemFonts(engine::engineOf(_viewController.get()));
    }
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}

void EngineWindow::OnDestroying() {
    // The member is cleared before the engine goes down, so messages sent meanwhile skip it.
    _viewController.reset();
    Win32Window::OnDestroying();
}

// The window plug-in asks the screen plug-in about displays, so that one comes first.
void EngineWindow::RegisterPlugIns(engine::Engine* engine) {
    screenRetrieverRegister(engine::registrarFor(engine, "screen_retriever"));
    windowManagerRegister(engine::registrarFor(engine, "window_manager"));
}
