/*
 * Links a Collector to the parser. collect passes on the collector's future; readingOf chains the
 * parse onto a collection; readCollectorOutput is the file step that collectors use to get their
 * text.
 */
#include "logic/service/tessary_service.h"

#include "logic/models/tessary_exception.h"
#include "logic/parser/collector_output.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

TessaryService::TessaryService(std::shared_ptr<const Collector> collector)
    : _collector(std::move(collector)) {}

QFuture<std::string> TessaryService::collect() const {
    return _collector->collect();
}

namespace {

InventoryReading checkedReading(const std::string& text) {
    // The kept document is the very string that was parsed, and a parse that throws fails the
    // chained future.
    return {text, parseFoundInventory(text)};
}

} // namespace

QFuture<InventoryReading> TessaryService::read() const {
    return readingOf(collect());
}

QFuture<InventoryReading> TessaryService::readingOf(QFuture<std::string> collection) {
    // The parse runs on whichever thread settles the collection; a failed or cancelled collection
    // skips the parse and passes its state on.
    return collection.then(QtFuture::Launch::Sync, checkedReading);
}

std::string readCollectorOutput(const QString& path) {
    const auto cannotRead = [&](const QString& reason) {
        return TessaryException((u"could not read \""_s + path + u"\": "_s + reason).toStdString(),
                                CollectionFailure::unreadableOutput);
    };
    // Asked before opening: opening a FIFO that has no writer would wait for ever.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw cannotRead(u"not a regular file"_s);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotRead(file.errorString());
    return decodeCollectorOutput(file.readAll().toStdString());
}
