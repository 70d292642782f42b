#pragma once

#include <cstdint>
#include <string>

// The computer's name as its owner gave it (UTF-8): the host name, on Windows the DNS host name.
// Empty when the system does not tell.
std::string computerName();

// A moment as the user's clock shows it, in the system's time zone.
struct LocalDateTime {
    int year = 1970;
    int month = 1; // 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
};

// The local date and time of `secondsSinceEpoch` (seconds since 1970-01-01 UTC).
LocalDateTime localDateTime(std::int64_t secondsSinceEpoch);
