/*
 * Loads the theme mode from the settings once, keeps it in memory, and writes its name back on
 * every set. toggle steps through the three modes and goes through set, so the state, the signal
 * and the write stay in step.
 */
#include "app/app_providers/theme_mode_controller.h"

#include "services/settings/settings_keys.h"
#include "services/settings/settings_service.h"

using namespace Qt::StringLiterals;

namespace {

// Exact, case-sensitive comparison: a missing value, "Dark" or "" all give ThemeMode::system.
ThemeMode storedMode(const std::optional<QString>& text) {
    if (text == u"light"_s)
        return ThemeMode::light;
    if (text == u"dark"_s)
        return ThemeMode::dark;
    return ThemeMode::system;
}

} // namespace

QString themeModeName(ThemeMode mode) {
    switch (mode) {
    case ThemeMode::system:
        return u"system"_s;
    case ThemeMode::light:
        return u"light"_s;
    case ThemeMode::dark:
        return u"dark"_s;
    }
    // Reached only for a value outside the three enumerators. The empty return keeps compilers
    // that do not treat Q_UNREACHABLE as no-return from warning about a missing return.
    Q_UNREACHABLE();
    return {};
}

ThemeModeController::ThemeModeController(SettingsService& settings, QObject* parent)
    : QObject(parent)
    , _settings(settings)
    , _state(storedMode(settings.getString(SettingsKeys::themeMode))) {}

QFuture<void> ThemeModeController::set(ThemeMode mode) {
    // As in the locale controller, only a real change is announced, while every call writes the
    // store.
    if (mode != _state) {
        _state = mode;
        Q_EMIT stateChanged(mode);
    }
    return _settings.setString(SettingsKeys::themeMode, themeModeName(mode));
}

QFuture<void> ThemeModeController::toggle() {
    // Example: from dark, toggle calls set(system), which emits stateChanged and stores "system".
    switch (_state) {
    case ThemeMode::system:
        return set(ThemeMode::light);
    case ThemeMode::light:
        return set(ThemeMode::dark);
    case ThemeMode::dark:
        return set(ThemeMode::system);
    }
    Q_UNREACHABLE();
    return {};
}
