/*
 * Checks that the path is a directory, then hands its file URL to the desktop's default handler.
 */
#include "platform/folder_opener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool openFolder(const QString& folder) {
    return QFileInfo(folder).isDir() && QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
