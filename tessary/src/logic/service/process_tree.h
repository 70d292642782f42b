#pragma once

#include <cstdint>
#include <memory>

class QProcess;

// Every process that a started program starts in turn, so that all of them end together: a
// collector that is cancelled, or still runs when the program closes, leaves nothing running.
// Windows keeps the tree in a job object (ended also when this process ends, however it ends);
// POSIX in a process group of its own.
class ProcessTree {
public:
    ProcessTree();
    ~ProcessTree();
    ProcessTree(const ProcessTree&) = delete;
    ProcessTree& operator=(const ProcessTree&) = delete;

    // Call before `process` starts: it then starts inside the tree.
    void prepare(QProcess& process);

    // Call right after `process` started.
    void adopt(QProcess& process);

    // Ends every process of the tree at once; what it has already ended is left alone.
    void end();

private:
    struct Native;
    std::unique_ptr<Native> _native;
};
