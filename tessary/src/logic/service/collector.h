#pragma once

#include <QFuture>

#include <memory>
#include <string>

// Surveys the machine and completes with the collector JSON text (UTF-8) that the parser reads.
// Each platform has its own, chosen by file (platform_collector_*.cpp); tests give the service
// collectors of their own.
class Collector {
public:
    virtual ~Collector() = default;

    // Completes with the JSON text, or fails with the error of the step that failed. Never blocks
    // the calling thread.
    virtual QFuture<std::string> collect() const = 0;
};

// The collector of the platform this program was built for.
std::shared_ptr<const Collector> platformCollector();
