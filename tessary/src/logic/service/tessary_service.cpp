#include "logic/service/tessary_service.h"

#include "logic/models/tessary_exception.h"
#include "logic/parser/inventory_parser.h"
#include "text/utf8_decoding.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

TessaryService::TessaryService(std::shared_ptr<const Collector> collector)
    : _collector(std::move(collector)) {}

QFuture<QString> TessaryService::collect() const {
    return _collector->collect();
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
    const auto cannotRead = [&](const QString& reason) {
        return std::runtime_error(
            (u"could not read \""_s + path + u"\": "_s + reason).toStdString());
    };
    // Asked before opening: opening a FIFO that has no writer would wait for ever.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw cannotRead(u"not a regular file"_s);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotRead(file.errorString());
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
