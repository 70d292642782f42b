#pragma once

#include "logic/models/tessary.h"
#include "logic/service/collector.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

// Writes the collector script, runs it and reads its JSON output back. Loads must not overlap:
// they share the two files in the collector's folder.
class TessaryService {
public:
    explicit TessaryService(CollectorDescriptor collector = platformCollector());

    // Runs the collector and completes with its output text, or fails with the file system's or
    // the process runner's error, or a TessaryException when the collector wrote nothing. Never
    // blocks: only the short file steps run on the calling thread.
    QFuture<QString> collect() const;

    // collect(), then the parsed inventory.
    QFuture<Tessary> load() const;

private:
    CollectorDescriptor _collector;
};

// The text of collector output bytes: a leading UTF-8 byte-order mark is dropped, malformed UTF-8
// becomes U+FFFD. Never fails.
QString decodeCollectorOutput(QByteArray bytes);

// Reads and decodes a collector output file; throws std::runtime_error when it cannot be read.
QString readCollectorOutput(const QString& path);

// The inventory of collector output text; a text that is not JSON fails as a TessaryException
// "unreadable collector output: …", a wrong shape with its own SpecsTypeError.
Tessary parseCollectorOutput(QStringView text);
