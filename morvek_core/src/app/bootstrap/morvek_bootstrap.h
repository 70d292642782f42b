#pragma once

#include "branding/app_spec.h"

#include <QString>

// The frame's start-up.
class MorvekBootstrap {
public:
    // The folder that holds the application's settings: MORVEK_DATA_DIR when it is set and not
    // empty, otherwise the maker's folder in the user's configuration folder; then the
    // application's id. Creates nothing.
    static QString settingsDirectory(const AppSpec& spec);

private:
    // Per platform: `dataDir` (empty when unset) or the platform's own base, then `id`.
    static QString _settingsDirectory(const QString& dataDir, const QString& id);
};
