#pragma once

#include "logic/models/tessary.h"
#include "logic/service/collector.h"

#include <QFuture>
#include <QString>

#include <memory>
#include <string>

// One reading of the machine: the collector's document as it came (what a saved JSON report and the
// history keep) and the inventory parsed from it.
struct InventoryReading {
    std::string document;
    Tessary inventory;
};

// Runs the platform's collector and parses what it reports.
class TessaryService {
public:
    explicit TessaryService(std::shared_ptr<const Collector> collector = platformCollector());

    // The collector's output text, or its failure. Never blocks.
    QFuture<std::string> collect() const;

    // collect(), then the document with its parsed inventory; an inventory without a single row
    // is a failure.
    QFuture<InventoryReading> read() const;

    // The reading of `collection`, which collect() returned: a caller that keeps the collection
    // can cancel it.
    static QFuture<InventoryReading> readingOf(QFuture<std::string> collection);

private:
    std::shared_ptr<const Collector> _collector;
};

// Reads and decodes a collector output file (see decodeCollectorOutput()); throws a
// TessaryException when it cannot be read or is not a regular file (a FIFO would block the
// reader for good, a device never ends).
std::string readCollectorOutput(const QString& path);
