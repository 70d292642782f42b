#include "logic/service/process_tree.h"

#include <QProcess>

#include <windows.h>

struct ProcessTree::Native {
    HANDLE job = nullptr;
    // Filled in by the process runner when it starts the program; read right after the start.
    PROCESS_INFORMATION* started = nullptr;
};

ProcessTree::ProcessTree()
    : _native(std::make_unique<Native>()) {
    _native->job = CreateJobObjectW(nullptr, nullptr);
    // The job's last handle goes with this process, even when it crashes or is killed: the tree
    // never outlives the program.
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (_native->job != nullptr)
        SetInformationJobObject(_native->job, JobObjectExtendedLimitInformation, &limits,
                                sizeof(limits));
}

ProcessTree::~ProcessTree() {
    if (_native->job != nullptr)
        CloseHandle(_native->job);
}

void ProcessTree::prepare(QProcess& process) {
    // Started suspended and put into the job before its first instruction, so that nothing it
    // starts can escape the job.
    process.setCreateProcessArgumentsModifier([native = _native.get()](auto* arguments) {
        arguments->flags |= CREATE_SUSPENDED;
        native->started = arguments->processInformation;
    });
}

void ProcessTree::adopt(QProcess& process) {
    // A start that failed has freed the runner's record of it.
    if (_native->started == nullptr || process.state() == QProcess::NotRunning) {
        _native->started = nullptr;
        return;
    }
    if (_native->job != nullptr)
        AssignProcessToJobObject(_native->job, _native->started->hProcess);
    ResumeThread(_native->started->hThread);
    _native->started = nullptr;
}

void ProcessTree::end() {
    if (_native->job != nullptr)
        TerminateJobObject(_native->job, 1);
}
