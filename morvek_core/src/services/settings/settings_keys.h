#pragma once

#include <QString>

// The members of the settings file that the frame reads and writes, and tessary-report reads.
namespace SettingsKeys {

inline const QString locale = QStringLiteral("locale");       // the interface language's code
inline const QString themeMode = QStringLiteral("themeMode"); // "system", "light" or "dark"

} // namespace SettingsKeys
