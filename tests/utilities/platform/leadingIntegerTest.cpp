/*
 * Checks a table of texts for the integer read from their start, including texts without a number
 * and numbers beyond 32 bits.
 */
#include "utilities/platform/leadingInteger.h"

#include <gtest/gtest.h>

namespace utilities {
namespace platform {
namespace {

TEST(ReadLeadingInt32, ReadsTheLeadingNumberAndClampsOverflowingRuns)
{
    // Leading zeros don't count towards overflow, so the long run ending in 42 is still 42. The
    // minimum is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int.
    const struct {
        const char* text;
        std::int32_t expected;
    } rows[] = {
        {" -12ab", -12},
        {"+7", 7},
        {"", 0},
        {"x1", 0},
        {"-", 0},
        {"--1", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"99999999999", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-99999999999999999999999999", -2147483647 - 1},
        {"0000000000000000000000042", 42},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(readLeadingInt32(row.text), row.expected);
    }
}

}  // namespace
}  // namespace platform
}  // namespace utilities
