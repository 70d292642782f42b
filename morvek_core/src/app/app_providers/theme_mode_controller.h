#pragma once

#include <QFuture>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class SettingsService;

// The user's colour choice: follow the operating system, or force light or dark.
enum class ThemeMode { system, light, dark };

// The stored name: "system", "light" or "dark".
QString themeModeName(ThemeMode mode);

// Holds the theme mode, loaded from the settings once and saved on every change.
class ThemeModeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the frame's root scope")
    // The stored name of the mode, for views.
    Q_PROPERTY(QString mode READ modeName NOTIFY stateChanged FINAL)

public:
    // Reads "themeMode": only "light" and "dark" are recognised; anything else follows the system.
    // Writes nothing.
    explicit ThemeModeController(SettingsService& settings, QObject* parent = nullptr);

    ThemeMode state() const { return _state; }
    QString modeName() const { return themeModeName(_state); }

    // Makes `mode` the state at once, then saves it; finishes when the store has written it.
    QFuture<void> set(ThemeMode mode);

    // system → light → dark → system.
    QFuture<void> toggle();

Q_SIGNALS:
    void stateChanged(ThemeMode mode);

private:
    SettingsService& _settings;
    ThemeMode _state;
};
