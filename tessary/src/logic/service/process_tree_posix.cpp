#include "logic/service/process_tree.h"

#include <QProcess>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

struct ProcessTree::Native {
    pid_t group = 0;
};

ProcessTree::ProcessTree()
    : _native(std::make_unique<Native>()) {}

ProcessTree::~ProcessTree() = default;

void ProcessTree::prepare(QProcess& process) {
    // The program leads a group of its own, which its children join unless they leave it.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
}

void ProcessTree::adopt(QProcess& process) {
    _native->group = static_cast<pid_t>(process.processId());
}

void ProcessTree::end() {
    if (_native->group > 0)
        ::kill(-_native->group, SIGKILL);
    _native->group = 0;
}
