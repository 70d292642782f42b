/*
 * Locates powershell.exe only in the system folder, Windows PowerShell's own folder and the
 * full-path PATH entries, returning the first candidate that is a regular file.
 */
#include "logic/models/tessary_exception.h"
#include "logic/service/powershell_location.h"

#include <QFileInfo>

#include <windows.h>

using namespace Qt::StringLiterals;

namespace {

// A length of 0 means the query failed, and MAX_PATH or more means the folder did not fit; either
// gives an empty string, which the folder list then leaves out as not a full path.
QString folderFrom(UINT(WINAPI* query)(LPWSTR, UINT)) {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = query(folder, MAX_PATH);
    return length > 0 && length < MAX_PATH ? QString::fromWCharArray(folder, length) : QString();
}

} // namespace

QString locatePowerShell() {
    const QStringList folders =
        powerShellFolders(folderFrom(&GetSystemDirectoryW), folderFrom(&GetSystemWindowsDirectoryW),
                          qEnvironmentVariable("PATH"));
    for (const QString& folder : folders) {
        QString candidate = folder;
        // A separator is added only when missing, so "C:\Tools\" and "C:\Tools" both give
        // "C:\Tools\powershell.exe".
        if (!candidate.endsWith(u'\\') && !candidate.endsWith(u'/'))
            candidate += u'\\';
        candidate += u"powershell.exe"_s;
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    throw TessaryException(
        "\"powershell.exe\" is in neither the system folders nor the search path",
        CollectionFailure::collectorMissing);
}
