#pragma once

#include "app_spec/app_spec.h"

#include <QString>

// The folder that holds the application's settings: MORVEK_DATA_DIR when it is set and not empty,
// otherwise the maker's folder in the user's configuration folder; then the application's id.
// Creates nothing.
QString settingsDirectory(const AppSpec& spec);

// Per platform: `dataDir` (empty when unset) or the platform's own base, then `id`.
QString platformSettingsDirectory(const QString& dataDir, const QString& id);
