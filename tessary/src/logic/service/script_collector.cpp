/*
 * Runs a collector script as a child program. prepare makes a fresh run folder and writes the
 * script into it; collect then builds a CollectorRun owned by the collector's _runs object, and
 * the run starts the program inside a ProcessTree. The process's signals settle the shared promise
 * once, reading the output file on a finished exit. Whether the run finishes, is cancelled through
 * its future, or is destroyed with its parent, stop ends the process tree and removes the folder.
 */
#include "logic/service/script_collector.h"

#include "logic/models/tessary_exception.h"
#include "logic/service/process_tree.h"
#include "logic/service/run_folder.h"
#include "logic/service/tessary_service.h"
#include "platform/durable_file.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QProcess>
#include <QPromise>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

std::runtime_error failure(const QString& message) {
    return std::runtime_error(message.toStdString());
}

// One run's folder and its two files.
struct RunFiles {
    QString folder;
    QString script;
    QString output;
};

RunFiles prepare(const CollectorDescriptor& collector) {
    const QString parent = collector.folder();
    if (parent.isEmpty())
        throw failure(u"there is no folder to run the collector in"_s);
    RunFiles files;
    try {
        files.folder = makeRunFolder(parent, u"morvek_tessary-"_s);
    } catch (const std::runtime_error& error) {
        // The parent folder's path goes ahead of the system's reason, so the message tells which
        // folder could not be written.
        throw failure(u"could not write \""_s + QDir::toNativeSeparators(parent) + u"\": "_s +
                      QString::fromStdString(error.what()));
    }
    files.script = QDir(files.folder).filePath(collector.scriptName);
    files.output = QDir(files.folder).filePath(collector.outputName);
    try {
        writeNewFileDurably(QDir::toNativeSeparators(files.script).toStdU16String(),
                            collector.script);
    } catch (...) {
        // A script that could not be written leaves no folder behind; its error goes on to
        // collect, which fails the future with it.
        QDir(files.folder).removeRecursively();
        throw;
    }
    return files;
}

std::string outputOfFinishedRun(const QString& output, int exitCode) {
    // A symlink whose target is missing is not taken as "wrote nothing": it goes on to
    // readCollectorOutput, whose open then fails as unreadable output.
    if (!QFileInfo(output).exists() && !QFileInfo(output).isSymLink())
        throw TessaryException("the collector exited with " + std::to_string(exitCode) +
                                   " and wrote nothing",
                               CollectionFailure::collectorWroteNothing);
    return readCollectorOutput(output);
}

// One run of the collector program. It settles the run's promise once, when the program has
// ended or could not start; whichever way the run ends (finished, cancelled through its future,
// or destroyed with the collector), its process tree is ended and its folder removed.
class CollectorRun : public QObject {
public:
    CollectorRun(RunFiles files, std::shared_ptr<QPromise<std::string>> promise, QObject* parent)
        : QObject(parent)
        , _files(std::move(files))
        , _promise(std::move(promise)) {
        // Watching the promise's own future lets a cancel by any holder of that future end the
        // run.
        connect(&_cancelled, &QFutureWatcherBase::canceled, this, &CollectorRun::end);
        _cancelled.setFuture(_promise->future());
    }

    ~CollectorRun() override { stop(); }

    void start(const CollectorDescriptor& collector, const QString& program) {
        _process.setProgram(program);
        _process.setArguments(collector.leadingArguments +
                              QStringList{QDir::toNativeSeparators(_files.script),
                                          QDir::toNativeSeparators(_files.output)});
        // All three streams go to the null device, so the result comes only from the output file
        // and no pipe has to be drained.
        _process.setStandardInputFile(QProcess::nullDevice());
        _process.setStandardOutputFile(QProcess::nullDevice());
        _process.setStandardErrorFile(QProcess::nullDevice());
        connect(&_process, &QProcess::finished, this, [this](int exitCode) {
            settle([&] { return outputOfFinishedRun(_files.output, exitCode); });
        });
        connect(&_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return; // a crash still ends in finished()
            settle([this]() -> std::string {
                // The runner's own text says that it failed to start, and why; the program's
                // name tells which one.
                throw failure(u"\""_s + _process.program() + u"\": "_s + _process.errorString());
            });
        });
        // The order is needed: prepare sets the suspend flag before start creates the process, and
        // adopt puts the suspended child into the job and resumes it right after start returns.
        _tree.prepare(_process);
        _process.start();
        _tree.adopt(_process);
    }

private:
    template <typename Step>
    void settle(Step step) {
        try {
            // The step reads the output file here, before end removes the folder.
            _promise->addResult(step());
        } catch (...) {
            _promise->setException(std::current_exception());
        }
        _promise->finish();
        end();
    }

    // Once over, the run goes; its destructor does the cleaning.
    void end() {
        stop();
        // deleteLater rather than delete, since end is reached from a signal of _process or
        // _cancelled, which are members of this object.
        deleteLater();
    }

    void stop() {
        // Disconnecting first keeps a finished signal raised by waitForFinished from calling
        // settle again on a promise that is already finished.
        _process.disconnect(this);
        if (_process.state() != QProcess::NotRunning) {
            _tree.end();
            // Waits up to five seconds for the ended program to exit, so that it has let go of its
            // files before the folder is removed.
            _process.waitForFinished(5000);
        }
        QDir(_files.folder).removeRecursively();
    }

    RunFiles _files;
    std::shared_ptr<QPromise<std::string>> _promise;
    QFutureWatcher<std::string> _cancelled;
    ProcessTree _tree;
    // Declared last, so _process is destroyed before the ProcessTree that holds its job.
    QProcess _process;
};

} // namespace

// _runs is a plain parent object; destroying it with the collector destroys each CollectorRun
// still under way, and each run's destructor stops it.
ScriptCollector::ScriptCollector(CollectorDescriptor collector)
    : _collector(std::move(collector))
    , _runs(std::make_unique<QObject>()) {}

ScriptCollector::~ScriptCollector() = default;

QFuture<std::string> ScriptCollector::collect() const {
    auto promise = std::make_shared<QPromise<std::string>>();
    QFuture<std::string> future = promise->future();
    promise->start();
    try {
        const QString program = _collector.program();
        // prepare runs before the run exists, so a missing folder or a failed write throws with
        // nothing to clean up; once built, the run belongs to _runs.
        auto* run = new CollectorRun(prepare(_collector), promise, _runs.get());
        run->start(_collector, program);
    } catch (...) {
        // A failure of program() or prepare comes back as a future that has already failed and
        // finished.
        promise->setException(std::current_exception());
        promise->finish();
    }
    return future;
}
