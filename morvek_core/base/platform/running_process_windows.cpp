/*
 * The Windows side of the process queries: the id comes from the system, and whether a process is
 * running is read from its exit status.
 */
#include "platform/running_process.h"

#include <windows.h>

std::uint64_t currentProcessId() {
    return ::GetCurrentProcessId();
}

bool isProcessRunning(std::uint64_t id) {
    // An id above a DWORD cannot name a Windows process, so it counts as ended.
    if (id == 0 || id > MAXDWORD)
        return false;
    const HANDLE process =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
    if (!process)
        return ::GetLastError() == ERROR_ACCESS_DENIED; // there, but not ours to look at
    DWORD status = 0;
    const bool running = ::GetExitCodeProcess(process, &status) && status == STILL_ACTIVE;
    ::CloseHandle(process);
    return running;
}
