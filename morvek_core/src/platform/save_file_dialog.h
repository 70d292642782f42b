#pragma once

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

// A kind of file the user may save as: its name in the interface language and its extension
// without the dot ("txt").
struct SaveFileType {
    QString name;
    QString extension;
};

struct SaveFileRequest {
    QString title;
    // The file name offered, without its extension.
    QString suggestedName;
    // Offered in this order. Never empty.
    QList<SaveFileType> types;
    // The index in `types` of the type chosen at first (the one chosen last time); the first
    // where it is out of range.
    qsizetype chosenType = 0;
    // The native window the dialog belongs to (a window id, as QWindow::winId() gives it); 0 for
    // none.
    quintptr parentWindow = 0;
};

// Where the user chose to save: a local path that ends in the type's extension, and that type's
// index in the request (see completeChoice()).
struct SaveFileChoice {
    QString path;
    qsizetype type = 0;

    bool operator==(const SaveFileChoice&) const = default;
};

// The platform has no save dialog of its own here (on Linux: no desktop portal answers), so the
// caller shows the toolkit's.
class NoPlatformSaveDialog : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Asks the user where to save with the platform's own dialog: the system's on Windows, the
// desktop portal's file chooser on Linux. Completes with the choice, or nullopt when the user
// cancelled; fails with NoPlatformSaveDialog when there is none. Never blocks the calling thread
// on Linux; on Windows the modal dialog runs its own message loop, as system dialogs do.
QFuture<std::optional<SaveFileChoice>> chooseSaveFile(const SaveFileRequest& request);

// The type `request` is to start on.
const SaveFileType& startingType(const SaveFileRequest& request);

// `path` with ".extension" added unless its file name already ends so (case aside).
QString withExtension(const QString& path, const QString& extension);

// The choice as saved: a file name that ends in the extension of one of `types` is saved as that
// type, whatever type was chosen; any other name gets the chosen type's extension added.
SaveFileChoice completeChoice(const QString& path, qsizetype chosenType,
                              const QList<SaveFileType>& types);
