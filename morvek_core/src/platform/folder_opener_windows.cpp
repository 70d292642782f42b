/*
 * Opens an existing folder through the Windows shell using its native backslash path; a false
 * result from openWithShell counts as success.
 */
#include "platform/folder_opener.h"
#include "platform/shell_open_windows.h"

#include <QDir>
#include <QFileInfo>

bool openFolder(const QString& folder) {
    return QFileInfo(folder).isDir() &&
           !windows_shell::openWithShell(QDir::toNativeSeparators(folder).toStdWString());
}
