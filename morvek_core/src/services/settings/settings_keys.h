#pragma once

#include "settings/setting_names.h"
#include "text/qt_text.h"

#include <QString>

// The settings' names as the settings services take them.
namespace SettingsKeys {

inline const QString locale = toQString(SettingNames::locale);
inline const QString themeMode = toQString(SettingNames::themeMode);

} // namespace SettingsKeys
