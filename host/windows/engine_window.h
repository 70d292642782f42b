#pragma once

// The host window as the frame of the UI engine: runs the engine's view as its content child,
// shows itself at the engine's first frame and offers every top-level message to the engine
// first.

#include "engine/embedding.h"
#include "win32_window.h"

#include <memory>

class EngineWindow : public Win32Window {
public:
    explicit EngineWindow(const engine::Project& project);
    ~EngineWindow() override;

protected:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
    bool OnCreated() override;
    void OnDestroying() override;

private:
    struct ViewControllerDeleter {
        void operator()(engine::ViewController* controller) const {
            engine::destroyViewController(controller);
        }
    };

    static void RegisterPlugIns(engine::Engine* engine);

    engine::Project _project;
    std::unique_ptr<engine::ViewController, ViewControllerDeleter> _viewController;
};
