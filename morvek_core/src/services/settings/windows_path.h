#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Path rules of Windows as plain text, so that they are the same, and tested, on every platform.

// Joins `parts` with a backslash. No separator is added after a part that already ends in one
// ("\" or "/"), and empty parts are skipped. Parts are taken as names to append: a later part
// that is itself absolute does not replace what comes before it.
QString joinWindowsPath(const QStringList& parts);

// The settings folder on Windows from the environment: `dataDir` (MORVEK_DATA_DIR, empty when
// unset) when not empty; otherwise APPDATA joined with "Morvek" when APPDATA is set, even to an
// empty value, else `tempDir` joined with "Morvek"; then `id`.
QString windowsSettingsDirectory(const QString& dataDir, const std::optional<QString>& appData,
                                 const QString& tempDir, const QString& id);
