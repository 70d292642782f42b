#pragma once

#include "platform/system_theme.h"

class QDBusConnection;

// Follows the desktop portal on `bus`, where SystemTheme asks the one on the session bus: for a
// bus of one's own, such as a private bus in tests.
class PortalSystemTheme : public SystemTheme {
    Q_OBJECT

public:
    explicit PortalSystemTheme(const QDBusConnection& bus, QObject* parent = nullptr);
};
