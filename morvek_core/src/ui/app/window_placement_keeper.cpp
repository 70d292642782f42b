/*
 * Saves the window's placement under the key of the current screen arrangement and reads it back
 * fitted to today's work areas. watch() links the manager's placement changes to the single-shot
 * _settle timer, whose timeout calls _save; a pending save is also run at quit. Keys come from the
 * screens' full geometries, while fitting uses their available geometries, which leave out areas
 * such as panels.
 */
#include "ui/app/window_placement_keeper.h"

#include "engine/plugin_interfaces.h"
#include "services/settings/settings_service.h"
#include "ui/app/window_placement.h"

#include <QGuiApplication>
#include <QScreen>

#include <chrono>
#include <utility>

using namespace std::chrono_literals;

namespace {

// Takes a member-function pointer, so the same loop collects either geometry or availableGeometry
// for each screen.
QList<QRect> screenAreas(QRect (QScreen::*area)() const) {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append((screen->*area)());
    return areas;
}

QString arrangementKey() {
    return WindowPlacements::keyFor(screenAreas(&QScreen::geometry));
}

} // namespace

WindowPlacementKeeper::WindowPlacementKeeper(std::shared_ptr<SettingsService> settings,
                                             QSize minimumSize, QObject* parent)
    : QObject(parent)
    , _settings(std::move(settings))
    , _minimumSize(minimumSize) {
    // Each change restarts the single-shot timer, so the write waits until 500 ms pass with no
    // further change.
    _settle.setSingleShot(true);
    _settle.setInterval(500ms);
    connect(&_settle, &QTimer::timeout, this, &WindowPlacementKeeper::_save);
    // A window closed within the moment still has its last place kept.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // Only a pending save is run; with the timer idle, the last place was already written.
        if (_settle.isActive()) {
            _settle.stop();
            _save();
        }
    });
}

std::optional<engine::WindowPlacement> WindowPlacementKeeper::saved() const {
    // Read under the arrangement in force now, so a placement saved with other screens is not
    // used.
    const std::optional<QString> text = _settings->getString(arrangementKey());
    if (!text)
        return std::nullopt;
    const std::optional<engine::WindowPlacement> placement = WindowPlacements::fromText(*text);
    if (!placement)
        return std::nullopt;
    return WindowPlacements::fitted(*placement, screenAreas(&QScreen::availableGeometry),
                                    _minimumSize);
}

void WindowPlacementKeeper::watch(engine::WindowManagerInterface& manager) {
    _manager = &manager;
    // The manager is stored before watching, so _save, run from the timer, can ask it for the
    // placement.
    manager.watchPlacement([this] { _settle.start(); });
}

void WindowPlacementKeeper::_save() {
    const std::optional<engine::WindowPlacement> placement =
        _manager ? _manager->placement() : std::nullopt;
    // With no manager, no placement or an invalid normal rectangle, nothing is written and the
    // last good value stays.
    if (!placement || !placement->normal.isValid())
        return;
    const QString key = arrangementKey();
    const QString text = WindowPlacements::toText(*placement);
    // Writes only when the text differs from what is stored.
    if (_settings->getString(key) != text)
        _settings->setString(key, text);
}
