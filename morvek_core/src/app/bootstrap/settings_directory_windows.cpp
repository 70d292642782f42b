/*
 * Collects the Windows inputs for the settings folder and leaves the choice between them to
 * windowsSettingsDirectory.
 */
#include "app/bootstrap/morvek_bootstrap.h"
#include "app/bootstrap/windows_path.h"

#include <QDir>

#include <optional>

QString MorvekBootstrap::_settingsDirectory(const QString& dataDir, const QString& id) {
    // The optional tells an unset APPDATA apart from a value that was read.
    std::optional<QString> appData;
    if (qEnvironmentVariableIsSet("APPDATA"))
        appData = qEnvironmentVariable("APPDATA");
    // The temporary folder is passed with native separators as another base for that choice.
    return windowsSettingsDirectory(dataDir, appData, QDir::toNativeSeparators(QDir::tempPath()),
                                    id);
}
