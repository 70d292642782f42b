#include "logic/format/value_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

TEST(FormatBytes, RoundsTheExactValueHalfAwayFromZeroInDecimalUnits) {
    const struct {
        std::int64_t bytes;
        const char* expected;
    } cases[] = {
        {0, "0 B"},
        {999, "999 B"},
        {1000, "1.0 KB"},
        {1250, "1.3 KB"}, // a tie rounds away from zero, not to even
        {1350, "1.4 KB"}, // 1.35 is stored just below the tie
        {1536, "1.5 KB"},
        {8589934592, "8.6 GB"},
        {17179869184, "17.2 GB"},
        {1000204886016, "1.0 TB"},
        // The unit is chosen before rounding and not revised afterwards.
        {999949, "999.9 KB"},
        {999950, "1000.0 KB"},
        {999999, "1000.0 KB"},
        {99999, "100.0 KB"},
        // Terabytes are the largest unit.
        {1500000000000000, "1500.0 TB"},
        {std::numeric_limits<std::int64_t>::max(), "9223372.0 TB"},
        // Negative counts never reach the division.
        {-5, "-5 B"},
        {-1500, "-1500 B"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808 B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatBytes(c.bytes), c.expected) << c.bytes;
}

TEST(FormatBiosDate, ReadsTheFirstEightDigitsAsYearMonthDay) {
    const struct {
        const char* text;
        std::optional<std::string> expected;
    } cases[] = {
        {"20230515000000.000000+000", "2023-05-15"},
        {"2023-05-15", "2023-05-15"},
        {"20231399", "2023-13-99"}, // not validated
        {"v2023.05.15 build 7", "2023-05-15"},
        {"2023/5/15", std::nullopt}, // seven digits
        {"", std::nullopt},
        // Windows PowerShell writes the date-time as month/day/year.
        {"05/15/2023 00:00:00", "2023-05-15"},
        {"12/31/1999", "1999-12-31"},
        {"05/15/23 00:00:00", "0515-23-00"}, // a two-digit year is not that form
        // Only ASCII digits count.
        {"\uFF12\uFF10\uFF12\uFF13\uFF10\uFF15\uFF11\uFF15", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatBiosDate(c.text), c.expected) << c.text;
}

} // namespace
