/*
 * Shared helpers for the platform save dialogs: they pick the type a request starts on, add an
 * extension to a name, and reconcile the path the user gave back with the type the user chose.
 */
#include "platform/save_file_dialog.h"

using namespace Qt::StringLiterals;

const SaveFileType& startingType(const SaveFileRequest& request) {
    const bool known = request.chosenType >= 0 && request.chosenType < request.types.size();
    return request.types[known ? request.chosenType : 0];
}

QString withExtension(const QString& path, const QString& extension) {
    const QString suffix = u'.' + extension;
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

SaveFileChoice completeChoice(const QString& path, qsizetype chosenType,
                              const QList<SaveFileType>& types) {
    for (qsizetype i = 0; i < types.size(); ++i) {
        // A typed extension of any offered type wins, so with types {txt, md} and chosen type 1,
        // "notes.TXT" gives {"notes.TXT", 0}.
        if (path.endsWith(u'.' + types[i].extension, Qt::CaseInsensitive))
            return {path, i};
    }
    const qsizetype type = chosenType >= 0 && chosenType < types.size() ? chosenType : 0;
    return {withExtension(path, types[type].extension), type};
}
