/*
 * Lists the folders where powershell.exe may be looked for, in the order given, keeping only
 * entries that are a drive path or a network path and so never resolve against the current folder
 * or drive.
 */
#include "logic/service/powershell_location.h"

using namespace Qt::StringLiterals;

namespace {

// "C:\…", "C:/…" or a network path "\\server\share\…".
bool isFullWindowsPath(QStringView path) {
    // A network path needs something after its two leading separators; two separators alone are
    // rejected.
    if (path.startsWith(u"\\\\"_s) || path.startsWith(u"//"_s))
        return path.size() > 2;
    // E.g. "C:\Windows" passes, "C:tools" fails on its third character, and "\tools" fails for
    // lack of a drive letter.
    return path.size() >= 3 && path[0].isLetter() && path[1] == u':' &&
           (path[2] == u'\\' || path[2] == u'/');
}

} // namespace

QStringList powerShellFolders(const QString& systemFolder, const QString& windowsFolder,
                              const QString& searchPath) {
    QStringList folders;
    for (const QString& fixed :
         {systemFolder, windowsFolder + u"\\System32\\WindowsPowerShell\\v1.0"_s}) {
        if (isFullWindowsPath(fixed))
            folders.append(fixed);
    }
    // Each entry is trimmed, then a pair of surrounding quotes is dropped, so a quoted "C:\Tools"
    // counts as C:\Tools; an empty entry fails the full-path test.
    for (QString entry : searchPath.split(u';')) {
        entry = entry.trimmed();
        if (entry.size() >= 2 && entry.startsWith(u'"') && entry.endsWith(u'"'))
            entry = entry.mid(1, entry.size() - 2);
        if (isFullWindowsPath(entry))
            folders.append(entry);
    }
    return folders;
}
