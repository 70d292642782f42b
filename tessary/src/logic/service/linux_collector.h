#pragma once

#include "logic/service/collector.h"

#include <filesystem>

// Reads the machine's files in this process, on a worker thread: nothing is started and nothing
// is written. The root is "/" for the machine itself, a recorded tree in tests.
class LinuxCollector : public Collector {
public:
    explicit LinuxCollector(std::filesystem::path root = "/");

    QFuture<std::string> collect() const override;

private:
    std::filesystem::path _root;
};
