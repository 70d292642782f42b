#pragma once

#include <QObject>

// Whether the operating system asks applications to be dark, and whether it asks for more
// contrast, both followed while the program runs. Light and ordinary contrast until the system has
// answered, and whenever it cannot answer.
class SystemTheme : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged FINAL)
    Q_PROPERTY(bool highContrast READ isHighContrast NOTIFY highContrastChanged FINAL)

public:
    // Returns at once, without waiting for the system: its answer and every later change arrive
    // through darkChanged.
    explicit SystemTheme(QObject* parent = nullptr);

    bool isDark() const { return _dark; }
    bool isHighContrast() const { return _highContrast; }

Q_SIGNALS:
    // Each only when the value differs from the one before.
    void darkChanged(bool dark);
    void highContrastChanged(bool highContrast);

protected:
    // Light and following nothing: for a variant that reads the settings from elsewhere and
    // reports them through setDark and setHighContrast.
    struct Unconnected {};
    SystemTheme(Unconnected, QObject* parent)
        : QObject(parent) {}

    void setDark(bool dark) {
        if (dark == _dark)
            return;
        _dark = dark;
        Q_EMIT darkChanged(dark);
    }

    void setHighContrast(bool highContrast) {
        if (highContrast == _highContrast)
            return;
        _highContrast = highContrast;
        Q_EMIT highContrastChanged(highContrast);
    }

private:
    bool _dark = false;
    bool _highContrast = false;
};
