/*
 * Converts the spec's id to UTF-8 for settingsFolder, then converts the result back.
 */
#include "services/settings/settings_directory.h"

#include "settings/settings_folder.h"
#include "text/qt_text.h"

QString settingsDirectory(const AppSpec& spec) {
    return toQString(settingsFolder(toUtf8(spec.id)));
}
