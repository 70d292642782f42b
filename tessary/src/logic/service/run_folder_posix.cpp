#include "logic/service/run_folder.h"

#include <QDir>
#include <QTemporaryDir>

#include <stdexcept>

QString makeRunFolder(const QString& parent, const QString& prefix) {
    // mkdtemp: a new folder of a unique name that only this user may enter.
    QTemporaryDir folder(QDir(parent).filePath(prefix + QStringLiteral("XXXXXX")));
    if (!folder.isValid())
        throw std::runtime_error(folder.errorString().toStdString());
    folder.setAutoRemove(false);
    return folder.path();
}
