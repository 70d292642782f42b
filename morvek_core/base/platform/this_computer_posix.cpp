/*
 * The POSIX side of the host name and local time, using the thread-safe localtime_r.
 */
#include "platform/this_computer.h"

#include <climits>
#include <ctime>
#include <unistd.h>

std::string computerName() {
    char name[HOST_NAME_MAX + 1] = {};
    // Passing one byte less than the zeroed buffer keeps its last byte zero, so the name always
    // ends.
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

LocalDateTime localDateTime(std::int64_t secondsSinceEpoch) {
    const auto time = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    if (!::localtime_r(&time, &local))
        return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}
