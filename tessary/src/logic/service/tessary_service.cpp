#include "logic/service/tessary_service.h"

#include "logic/models/tessary_exception.h"
#include "logic/parser/inventory_parser.h"
#include "platform/durable_file.h"
#include "text/utf8_decoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPromise>

#include <memory>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

std::runtime_error failure(const QString& message) {
    return std::runtime_error(message.toStdString());
}

struct CollectorFiles {
    QString script;
    QString output;
};

// Writes the script afresh and removes the previous output, so that only this run's output can
// be read afterwards.
CollectorFiles prepare(const CollectorDescriptor& collector) {
    const QString folder = collector.folder();
    if (folder.isEmpty())
        throw failure(u"there is no folder to run the collector in"_s);
    const QDir dir(folder);
    CollectorFiles files{dir.filePath(collector.scriptName), dir.filePath(collector.outputName)};
    writeFileDurably(QDir::toNativeSeparators(files.script).toStdU16String(), collector.script);
    // A failed removal is not fatal: an old output then counts as this run's.
    QFile::remove(files.output);
    return files;
}

QString outputOfFinishedRun(const QString& output, int exitCode) {
    if (!QFileInfo::exists(output))
        throw TessaryException(u"the collector exited with "_s + QString::number(exitCode) +
                               u" and wrote nothing"_s);
    return readCollectorOutput(output);
}

template <typename Step>
void settle(QPromise<QString>& promise, Step step) {
    try {
        promise.addResult(step());
    } catch (...) {
        promise.setException(std::current_exception());
    }
    promise.finish();
}

void run(const CollectorDescriptor& collector, const CollectorFiles& files,
         std::shared_ptr<QPromise<QString>> promise) {
    auto* process = new QProcess;
    process->setProgram(collector.program);
    process->setArguments(collector.leadingArguments +
                          QStringList{QDir::toNativeSeparators(files.script),
                                      QDir::toNativeSeparators(files.output)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());

    QObject::connect(process, &QProcess::finished, process,
                     [process, promise, output = files.output](int exitCode) {
                         process->deleteLater();
                         settle(*promise, [&] { return outputOfFinishedRun(output, exitCode); });
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, promise](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return; // a crash still ends in finished()
                         process->deleteLater();
                         settle(*promise, [&]() -> QString {
                             throw failure(u"could not start the collector \""_s +
                                           process->program() + u"\": "_s + process->errorString());
                         });
                     });
    process->start();
}

} // namespace

TessaryService::TessaryService(CollectorDescriptor collector)
    : _collector(std::move(collector)) {}

QFuture<QString> TessaryService::collect() const {
    auto promise = std::make_shared<QPromise<QString>>();
    QFuture<QString> future = promise->future();
    promise->start();
    try {
        run(_collector, prepare(_collector), promise);
    } catch (...) {
        promise->setException(std::current_exception());
        promise->finish();
    }
    return future;
}

QFuture<Tessary> TessaryService::load() const {
    return collect().then(QtFuture::Launch::Sync,
                          [](const QString& text) { return parseCollectorOutput(text); });
}

QString decodeCollectorOutput(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return decodeUtf8Lenient(bytes);
}

QString readCollectorOutput(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw failure(u"could not read \""_s + path + u"\": "_s + file.errorString());
    return decodeCollectorOutput(file.readAll());
}

Tessary parseCollectorOutput(QStringView text) {
    try {
        return parseSpecsJson(text);
    } catch (const SpecsSyntaxError& error) {
        throw TessaryException(u"unreadable collector output: "_s +
                               QString::fromUtf8(error.what()));
    }
}
