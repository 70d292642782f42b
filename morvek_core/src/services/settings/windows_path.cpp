/*
 * Joins Windows path parts as plain text and picks the settings folder: the data-dir override if
 * given, else APPDATA or the temp folder with "Morvek", then the id.
 */
#include "services/settings/windows_path.h"

using namespace Qt::StringLiterals;

namespace {

bool endsInSeparator(const QString& part) {
    return part.endsWith(u'\\') || part.endsWith(u'/');
}

} // namespace

QString joinWindowsPath(const QStringList& parts) {
    QString joined;
    for (const QString& part : parts) {
        if (part.isEmpty())
            continue;
        // Checks the text built so far, not the incoming part. Example: {"C:\", "Morvek"} gives
        // "C:\Morvek", and {"a", "", "b"} gives "a\b".
        if (!joined.isEmpty() && !endsInSeparator(joined))
            joined += u'\\';
        joined += part;
    }
    return joined;
}

QString windowsSettingsDirectory(const QString& dataDir, const std::optional<QString>& appData,
                                 const QString& tempDir, const QString& id) {
    const QString base =
        !dataDir.isEmpty() ? dataDir : joinWindowsPath({appData.value_or(tempDir), u"Morvek"_s});
    return joinWindowsPath({base, id});
}
