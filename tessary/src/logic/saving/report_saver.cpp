/*
 * Saves the shown report. save() renders it in every offered format at the press, keeps the files
 * with the dialog request in _pending, and asks the injected chooser for a file. A chosen file
 * goes to _write(), which writes it off the UI thread. When the platform has no dialog, the
 * toolkit's is requested by signal, and its answer comes back through saveTo(), cancel() or
 * fail(). Every path ends in _end(), which clears _pending so busy() turns false again; the
 * settings keep the extension of the type saved last so the next dialog starts on it.
 */
#include "logic/saving/report_saver.h"

#include "di/tessary_controller.h"
#include "l10n/app_strings_provider.h"
#include "logic/format/visible_text.h"
#include "logic/history/load_recorder.h"
#include "platform/chosen_file.h"
#include "platform/folder_opener.h"
#include "platform/this_computer.h"
#include "report/dates_in_words.h"
#include "services/settings/settings_service.h"
#include "text/qt_text.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPromise>
#include <QStandardPaths>
#include <QThreadPool>

#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>

using namespace Qt::StringLiterals;

namespace {

// The setting that keeps the type saved last, by its extension.
const QString lastTypeKey = u"reportType"_s;

// Written on a worker thread: a slow or network disk never holds up the window. As the command
// writes --output, so that a saved file is treated alike by both.
QFuture<void> writeFileOffThread(const QString& path, std::string bytes) {
    // Shared with the worker lambda, so the promise lives until the lambda is done, whoever drops
    // the future first.
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    // Started before the task is queued, so the future counts as running at once and the later
    // finish() completes it.
    promise->start();
    QThreadPool::globalInstance()->start([promise, path, bytes = std::move(bytes)] {
        try {
            writeChosenFile(std::filesystem::path(path.toStdU16String()), bytes);
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

// The operating system's reason alone ("Permission denied"), without the library's decoration.
QString reasonOf(const std::exception& error) {
    // A std::system_error's what() adds text around the code's message; only the message is kept.
    // Other exceptions give their what() as UTF-8.
    if (const auto* system = dynamic_cast<const std::system_error*>(&error))
        return QString::fromStdString(system->code().message());
    return QString::fromUtf8(error.what());
}

} // namespace

const std::vector<SavedReportFormat>& savedReportFormats() {
    // Built once. Its order is the order of the dialog's types, the index _lastType() returns, and
    // the index into Pending::files.
    static const std::vector<SavedReportFormat> formats{
        {ReportFormat::text, "txt", &AppStrings::formatText},
        {ReportFormat::json, "json", &AppStrings::formatJson},
        {ReportFormat::html, "html", &AppStrings::formatHtml}};
    return formats;
}

ReportSaver::ReportSaver(TessaryController& controller, const LoadRecorder& recorder,
                         AppStringsProvider& strings, SettingsService& settings,
                         ChooseFile chooseFile, QObject* parent)
    : QObject(parent)
    , _controller(controller)
    , _recorder(recorder)
    , _strings(strings)
    , _settings(settings)
    , _chooseFile(std::move(chooseFile)) {}

// Returns the position whose extension equals the stored setting; a missing setting or an
// extension no longer offered matches no entry and gives 0, the first format.
qsizetype ReportSaver::_lastType() const {
    const QString extension = _settings.getString(lastTypeKey).value_or(QString());
    const std::vector<SavedReportFormat>& formats = savedReportFormats();
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (extension == QLatin1String(formats[i].extension))
            return qsizetype(i);
    }
    return 0;
}

void ReportSaver::save(quintptr parentWindow) {
    const SpecsState& state = _controller.state();
    // A press during a save, or before an inventory exists, does nothing; busy() is true exactly
    // while _pending holds a value.
    if (busy() || !state.inventory())
        return;
    const AppStrings& strings = _strings.strings();
    Pending pending{
        .request = {.title = toQString(strings.saveDialogTitle),
                    .suggestedName = u"tessary-"_s + QDate::currentDate().toString(Qt::ISODate),
                    .types = {},
                    .chosenType = _lastType(),
                    .parentWindow = parentWindow},
        .files = {},
        .savedText = std::string(strings.savedToFile),
        .failedText = toQString(strings.saveFailed),
    };
    // Every format is rendered from this one content, so the files agree and the report stays as
    // it was at the press even if a new load or language arrives before the user picks a file.
    const ReportContent content{
        .collectorText = state.document(),
        .inventory = *state.inventory(),
        .language = _strings.locale(),
        .header = ReportHeader{.program = std::string("Tessary ") + TESSARY_VERSION,
                               .savedAt = std::time(nullptr),
                               .computer = visibleText(computerName())},
        .changes = _recorder.changesFor(*state.inventory(), strings),
    };
    for (const SavedReportFormat& format : savedReportFormats()) {
        pending.request.types.append(
            {toQString(strings.*format.name), QString::fromLatin1(format.extension)});
        // A type's entry in request.types and its bytes in files share an index, which choice.type
        // later selects.
        pending.files.push_back(writeReport(format.format, content));
    }
    // Set before the chooser runs, so busy() is true while the dialog is open; the continuations
    // below read it back.
    _pending = std::move(pending);
    Q_EMIT busyChanged();

    // With this as context, the continuations run on this object's thread.
    _chooseFile(_pending->request)
        .then(this,
              [this](const std::optional<SaveFileChoice>& choice) {
                  // No choice means the user cancelled: _end() with an empty message clears the
                  // state without emitting finished().
                  if (choice)
                      _write(*choice);
                  else
                      _end({}, false);
              })
        .onFailed(this,
                  [this](const NoPlatformSaveDialog&) {
                      // A type named N with extension "txt" becomes the filter "N (*.txt)", in the
                      // same order as request.types, so the chosen filter's index is the format's
                      // index.
                      QStringList filters;
                      for (const SaveFileType& type : _pending->request.types)
                          filters << type.name + u" (*."_s + type.extension + u')';
                      QString folder =
                          QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
                      // The documents location may be missing or not a folder; the home folder is
                      // used then.
                      if (!QFileInfo(folder).isDir())
                          folder = QDir::homePath();
                      Q_EMIT toolkitDialogNeeded(_pending->request.title, filters,
                                                 int(_pending->request.chosenType),
                                                 QUrl::fromLocalFile(folder));
                  })
        .onFailed(this, [this](const std::exception& error) {
            // The first onFailed takes only NoPlatformSaveDialog; any other std::exception reaches
            // this one, e.g. "<failedText>: Permission denied".
            _end(_pending->failedText + u": "_s + reasonOf(error), false);
        });
}

void ReportSaver::saveTo(const QUrl& file, int type) {
    // Ignored when no save is waiting, e.g. an answer arriving after cancel().
    if (!_pending)
        return;
    // Qt 6.4's own dialog can end without a file for a name that was typed: said, not ignored.
    if (!file.isLocalFile() || type < 0 || type >= _pending->request.types.size())
        return fail(u"the dialog gave no file"_s);
    _write(completeChoice(file.toLocalFile(), type, _pending->request.types));
}

void ReportSaver::cancel() {
    // Only while a save is waiting; the empty message emits no finished().
    if (_pending)
        _end({}, false);
}

void ReportSaver::fail(const QString& reason) {
    if (_pending)
        _end(_pending->failedText + u": "_s + reason, false);
}

void ReportSaver::openSavedFolder() const {
    if (!_savedFolder.isEmpty())
        openFolder(_savedFolder);
}

void ReportSaver::_write(const SaveFileChoice& choice) {
    const QFileInfo file(choice.path);
    const QString extension =
        QLatin1String(savedReportFormats()[std::size_t(choice.type)].extension);
    // The chosen format's bytes are moved into the write; _pending itself stays until _end() so
    // its texts are still there when the write completes.
    writeFileOffThread(choice.path, std::move(_pending->files[std::size_t(choice.type)]))
        .then(this,
              [this, file, extension] {
                  // Written only when it changed, so repeated saves of one type leave the settings
                  // untouched.
                  if (_settings.getString(lastTypeKey) != extension)
                      _settings.setString(lastTypeKey, extension);
                  _savedFolder = file.absolutePath();
                  const QString folder = QDir::toNativeSeparators(_savedFolder);
                  // The saved text is a pattern filled by the "file" and "folder" fields: e.g.
                  // /home/u/docs/a.txt gives "a.txt" and "/home/u/docs" in the platform's
                  // separators.
                  _end(toQString(filledPattern(_pending->savedText,
                                               {{"file", file.fileName().toStdString()},
                                                {"folder", folder.toStdString()}})),
                       true);
              })
        .onFailed(this, [this](const std::exception& error) {
            _end(_pending->failedText + u": "_s + reasonOf(error), false);
        });
}

// Reset first, so busy() is already false when busyChanged and finished reach their handlers; an
// empty message stands for a cancel and emits no finished().
void ReportSaver::_end(const QString& message, bool saved) {
    _pending.reset();
    Q_EMIT busyChanged();
    if (!message.isEmpty())
        Q_EMIT finished(message, saved);
}
