#include "services/settings/settings_directory.h"

QString settingsDirectory(const AppSpec& spec) {
    // An empty value counts as unset, so that clearing the variable restores the default.
    return platformSettingsDirectory(qEnvironmentVariable("MORVEK_DATA_DIR"), spec.id);
}
