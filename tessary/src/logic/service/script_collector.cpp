#include "logic/service/script_collector.h"

#include "logic/models/tessary_exception.h"
#include "logic/service/tessary_service.h"
#include "platform/durable_file.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPromise>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

std::runtime_error failure(const QString& message) {
    return std::runtime_error(message.toStdString());
}

// One run's folder and its two files. The folder is removed, with whatever the run left in it,
// as soon as the run is over.
struct RunFiles {
    std::shared_ptr<QTemporaryDir> folder;
    QString script;
    QString output;
};

RunFiles prepare(const CollectorDescriptor& collector) {
    const QString parent = collector.folder();
    if (parent.isEmpty())
        throw failure(u"there is no folder to run the collector in"_s);
    // mkdtemp: a new folder of a unique name that only this user may enter.
    auto folder =
        std::make_shared<QTemporaryDir>(QDir(parent).filePath(u"morvek_tessary-XXXXXX"_s));
    if (!folder->isValid())
        throw failure(u"could not write \""_s + QDir::toNativeSeparators(parent) + u"\": "_s +
                      folder->errorString());
    RunFiles files{folder, folder->filePath(collector.scriptName),
                   folder->filePath(collector.outputName)};
    writeNewFileDurably(QDir::toNativeSeparators(files.script).toStdU16String(), collector.script);
    return files;
}

std::string outputOfFinishedRun(const QString& output, int exitCode) {
    if (!QFileInfo(output).exists() && !QFileInfo(output).isSymLink())
        throw TessaryException("the collector exited with " + std::to_string(exitCode) +
                               " and wrote nothing");
    return readCollectorOutput(output);
}

template <typename Step>
void settle(QPromise<std::string>& promise, Step step) {
    try {
        promise.addResult(step());
    } catch (...) {
        promise.setException(std::current_exception());
    }
    promise.finish();
}

void run(const CollectorDescriptor& collector, RunFiles files,
         std::shared_ptr<QPromise<std::string>> promise) {
    auto* process = new QProcess;
    process->setProgram(collector.program);
    process->setArguments(collector.leadingArguments +
                          QStringList{QDir::toNativeSeparators(files.script),
                                      QDir::toNativeSeparators(files.output)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());

    QObject::connect(
        process, &QProcess::finished, process, [process, promise, files](int exitCode) mutable {
            process->deleteLater();
            settle(*promise, [&] { return outputOfFinishedRun(files.output, exitCode); });
            files.folder->remove();
        });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, promise, files](QProcess::ProcessError error) mutable {
                         if (error != QProcess::FailedToStart)
                             return; // a crash still ends in finished()
                         process->deleteLater();
                         settle(*promise, [&]() -> std::string {
                             // The runner's own text says that it failed to start, and
                             // why; the program's name tells which one.
                             throw failure(u"\""_s + process->program() + u"\": "_s +
                                           process->errorString());
                         });
                         files.folder->remove();
                     });
    process->start();
}

} // namespace

ScriptCollector::ScriptCollector(CollectorDescriptor collector)
    : _collector(std::move(collector)) {}

QFuture<std::string> ScriptCollector::collect() const {
    auto promise = std::make_shared<QPromise<std::string>>();
    QFuture<std::string> future = promise->future();
    promise->start();
    try {
        run(_collector, prepare(_collector), promise);
    } catch (...) {
        promise->setException(std::current_exception());
        promise->finish();
    }
    return future;
}
