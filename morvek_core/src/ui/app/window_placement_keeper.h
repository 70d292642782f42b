#pragma once

#include "engine/window_options.h"

#include <QObject>
#include <QSize>
#include <QTimer>

#include <memory>
#include <optional>

class SettingsService;
namespace engine {
class WindowManagerInterface;
}

// Keeps where the window is in the settings, under the arrangement of the screens in force, and
// gives it back at the next start where it still fits a screen.
class WindowPlacementKeeper : public QObject {
public:
    WindowPlacementKeeper(std::shared_ptr<SettingsService> settings, QSize minimumSize,
                          QObject* parent = nullptr);

    // Where the window was left under today's arrangement, fitted to today's screens; nothing
    // the first time, or where it fits no screen any more.
    std::optional<engine::WindowPlacement> saved() const;
    // Saves the placement of `manager`'s window a moment after it last changed, and for as long
    // as the window lives.
    void watch(engine::WindowManagerInterface& manager);

private:
    void _save();

    std::shared_ptr<SettingsService> _settings;
    QSize _minimumSize;
    engine::WindowManagerInterface* _manager = nullptr;
    // A drag or a resize changes the window many times a second: one write after it settles.
    QTimer _settle;
};
