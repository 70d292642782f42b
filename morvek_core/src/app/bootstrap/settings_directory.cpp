#include "app/bootstrap/morvek_bootstrap.h"

QString MorvekBootstrap::settingsDirectory(const AppSpec& spec) {
    // An empty value counts as unset, so that clearing the variable restores the default.
    return _settingsDirectory(qEnvironmentVariable("MORVEK_DATA_DIR"), spec.id);
}
