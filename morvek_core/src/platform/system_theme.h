#pragma once

#include <QObject>

// Whether the operating system asks applications to be dark, followed while the program runs.
// Light until the system has answered, and whenever it cannot answer.
class SystemTheme : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged FINAL)

public:
    // Returns at once, without waiting for the system: its answer and every later change arrive
    // through darkChanged.
    explicit SystemTheme(QObject* parent = nullptr);

    bool isDark() const { return _dark; }

Q_SIGNALS:
    // Only when the value differs from the one before.
    void darkChanged(bool dark);

protected:
    // Light and following nothing: for a variant that reads the setting from elsewhere and
    // reports it through setDark.
    struct Unconnected {};
    SystemTheme(Unconnected, QObject* parent)
        : QObject(parent) {}

    void setDark(bool dark) {
        if (dark == _dark)
            return;
        _dark = dark;
        Q_EMIT darkChanged(dark);
    }

private:
    bool _dark = false;
};
