#pragma once

#include "engine/plugin_interfaces.h"
#include "top_level_frame.h"

#include <QObject>

#include <memory>

namespace engine {
struct PluginRegistrar;
}

// Sizes, centres, limits, titles, shows and focuses the application's top-level window, through
// this platform's frame. The application reaches it through the engine's plug-in registry.
class WindowManager : public QObject, public engine::WindowManagerInterface {
    Q_OBJECT
    Q_INTERFACES(engine::WindowManagerInterface)

public:
    explicit WindowManager(std::unique_ptr<TopLevelFrame> frame);

    bool ensureInitialized() const override;
    bool waitUntilReadyToShow(const engine::WindowOptions& options,
                              std::function<void()> ready) override;
    bool show() override;
    bool focus() override;
    std::optional<engine::WindowPlacement> placement() const override;
    void watchPlacement(std::function<void()> changed) override;

private:
    std::unique_ptr<TopLevelFrame> _frame;
};

// Registers the plug-in with the engine under "window_manager". Needs "screen_retriever" to be
// registered first.
void windowManagerRegister(engine::PluginRegistrar* registrar);
