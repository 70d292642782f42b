#pragma once

#if defined(_WIN32)
#include <windows.h>
#else
#include <ctime>
#endif

// The CPU time the process has used so far, all of its threads together (those that have ended
// too), in microseconds; -1 where the system does not report it. For the start-up benchmark,
// which compares it with a reference program's.
inline long long processCpuMicroseconds() {
#if defined(_WIN32)
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return -1;
    // Both in units of 100 ns.
    const auto ticks = [](const FILETIME& time) {
        return (static_cast<long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    return (ticks(kernel) + ticks(user)) / 10;
#else
    timespec spent{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent) != 0)
        return -1;
    return spent.tv_sec * 1000000LL + spent.tv_nsec / 1000;
#endif
}
