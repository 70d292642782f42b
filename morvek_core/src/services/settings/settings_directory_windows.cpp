/*
 * Reads the environment here and lets windowsSettingsDirectory choose the folder.
 */
#include "services/settings/settings_directory.h"
#include "services/settings/windows_path.h"

#include <QDir>

#include <optional>

QString platformSettingsDirectory(const QString& dataDir, const QString& id) {
    std::optional<QString> appData;
    // An APPDATA that is set but empty still yields a value, so the temp folder is not used.
    if (qEnvironmentVariableIsSet("APPDATA"))
        appData = qEnvironmentVariable("APPDATA");
    return windowsSettingsDirectory(dataDir, appData, QDir::toNativeSeparators(QDir::tempPath()),
                                    id);
}
