#pragma once

#include "platform/save_file_dialog.h"
#include "report/report_format.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class AppStringsProvider;
class LoadRecorder;
class SettingsService;
class TessaryController;

// Saves the inventory on show as a file the user chooses: the copied report as text, the
// collector's document as JSON, or a page as HTML. The report is taken when the user asks, in the
// language of that moment; the file is written off the UI thread through a temporary file and a
// rename, so that a failure never leaves a part of it. One save at a time. The dialog starts on the
// type saved last, which the settings keep.
class ReportSaver : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application's scope")

    // From the press until the file is written, or the dialog was cancelled or failed.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)

public:
    using ChooseFile =
        std::function<QFuture<std::optional<SaveFileChoice>>(const SaveFileRequest& request)>;

    // A saved report ends with the changes since the last look that `recorder` found.
    ReportSaver(TessaryController& controller, const LoadRecorder& recorder,
                AppStringsProvider& strings, SettingsService& settings,
                ChooseFile chooseFile = &chooseSaveFile, QObject* parent = nullptr);

    bool busy() const { return _pending.has_value(); }

    // Takes the report and asks where to save it with the platform's dialog, owned by the native
    // window `parentWindow`. Without an inventory, or while a save is under way, nothing happens.
    void save(quintptr parentWindow);

    // The toolkit's dialog's answer after toolkitDialogNeeded(): a local file and the index of
    // the chosen name filter. Anything else is a failure.
    Q_INVOKABLE void saveTo(const QUrl& file, int type);
    // The toolkit's dialog was closed without a file.
    Q_INVOKABLE void cancel();
    // The toolkit's dialog could not be shown, for `reason`.
    Q_INVOKABLE void fail(const QString& reason);
    // Shows the folder of the latest file saved in the system's file manager.
    Q_INVOKABLE void openSavedFolder() const;

Q_SIGNALS:
    void busyChanged();
    // The platform has no dialog of its own here: the caller shows the toolkit's, with this
    // title, these name filters ("Plain text (*.txt)"), in this order, the one at `chosenFilter`
    // chosen, open on this folder (the user's documents, else the home folder). That dialog takes
    // only names of files that exist, so the user types the name.
    void toolkitDialogNeeded(const QString& title, const QStringList& nameFilters, int chosenFilter,
                             const QUrl& folder);
    // A save ended: the message to show, in the language of the press, and whether the file was
    // written (openSavedFolder() then shows where).
    void finished(const QString& message, bool saved);

private:
    // The report of one press, in each format offered, and its messages in the language of that
    // press.
    struct Pending {
        SaveFileRequest request;
        std::vector<std::string> files;
        std::string savedText;
        QString failedText;
    };

    // The type chosen last time, by its place in savedReportFormats().
    qsizetype _lastType() const;
    void _write(const SaveFileChoice& choice);
    void _end(const QString& message, bool saved);

    TessaryController& _controller;
    const LoadRecorder& _recorder;
    AppStringsProvider& _strings;
    SettingsService& _settings;
    ChooseFile _chooseFile;
    std::optional<Pending> _pending;
    // The folder the latest file was saved to.
    QString _savedFolder;
};

// The formats a saved report is offered in, in the dialog's order, with their file extensions
// and names.
struct SavedReportFormat {
    ReportFormat format;
    const char* extension;
    std::string_view AppStrings::*name;
};
const std::vector<SavedReportFormat>& savedReportFormats();
