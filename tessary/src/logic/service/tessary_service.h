#pragma once

#include "logic/models/tessary.h"
#include "logic/service/collector.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <memory>

// Runs the platform's collector and parses what it reports.
class TessaryService {
public:
    explicit TessaryService(std::shared_ptr<const Collector> collector = platformCollector());

    // The collector's output text, or its failure. Never blocks.
    QFuture<QString> collect() const;

    // collect(), then the parsed inventory.
    QFuture<Tessary> load() const;

private:
    std::shared_ptr<const Collector> _collector;
};

// The text of collector output bytes: a leading UTF-8 byte-order mark is dropped, malformed UTF-8
// becomes U+FFFD. Never fails.
QString decodeCollectorOutput(QByteArray bytes);

// Reads and decodes a collector output file; throws std::runtime_error when it cannot be read or
// is not a regular file (a FIFO would block the reader for good, a device never ends).
QString readCollectorOutput(const QString& path);

// The inventory of collector output text; a text that is not JSON fails as a TessaryException
// "unreadable collector output: …", a wrong shape with its own SpecsTypeError.
Tessary parseCollectorOutput(QStringView text);
