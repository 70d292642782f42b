#include "platform/running_process.h"

#include <cerrno>
#include <csignal>
#include <limits>
#include <unistd.h>

std::uint64_t currentProcessId() {
    return static_cast<std::uint64_t>(::getpid());
}

bool isProcessRunning(std::uint64_t id) {
    // Signal 0 only checks; 0 and negative numbers would name process groups.
    if (id == 0 || id > static_cast<std::uint64_t>(std::numeric_limits<pid_t>::max()))
        return false;
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}
