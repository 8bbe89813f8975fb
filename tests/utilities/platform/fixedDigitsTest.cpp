/*
 * Checks how a double is rounded to a number of decimals and returned as bare digits, a decimal
 * point position and a sign. A table covers rounding, zeros and signs, and a second test covers
 * the longest result.
 */
#include "utilities/platform/fixedDigits.h"

#include <gtest/gtest.h>

#include <limits>

namespace utilities {
namespace platform {
namespace {

TEST(FixedDigits, DigitsPointPositionAndSign)
{
    // The value reads as 0.digits times ten to the position: 123.456 with 2 decimals gives "12346"
    // and 3, so 123.46. Ties round away from zero (2.5 gives 3), and a negative count acts as 0.
    // If nothing is left, the digits are empty and the position is minus the decimals; -0.001
    // keeps its sign then, but -0.0 has none.
    const struct {
        double value;
        int decimals;
        const char* digits;
        int position;
        bool negative;
    } rows[] = {
        {3.6, 0, "4", 1, false},         {0.05, 2, "5", -1, false},
        {0.001, 2, "", -2, false},       {-0.001, 2, "", -2, true},
        {123.456, 2, "12346", 3, false}, {9.99, 1, "100", 2, false},
        {0.0, 3, "", -3, false},         {-0.0, 1, "", -1, false},
        {2.5, 0, "3", 1, false},         {0.375, 2, "38", 0, false},
        {1.5, -4, "2", 1, false},        {1e22, 0, "10000000000000000000000", 23, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.value << " with " << row.decimals);
        const FixedDigits fixed = fixedDigits(row.value, row.decimals);
        EXPECT_EQ(fixed.digits, row.digits);
        EXPECT_EQ(fixed.pointPosition, row.position);
        EXPECT_EQ(fixed.negative, row.negative);
    }
}

// The largest double's expansion at the most decimals is the longest there is: none of it is lost.
TEST(FixedDigits, LongestExpansionIsWhole)
{
    const double largest = std::numeric_limits<double>::max();
    for (double value : {largest, -largest}) {
        SCOPED_TRACE(value);
        const FixedDigits fixed = fixedDigits(value, maxFixedDecimals);
        EXPECT_EQ(fixed.digits.size(), std::size_t(309 + maxFixedDecimals));
        EXPECT_EQ(fixed.digits.substr(0, 17), "17976931348623157");
        // The largest double is a whole number of 309 digits, so the decimals after them are all
        // zeros.
        EXPECT_EQ(fixed.digits.find_first_not_of('0', 309), std::string::npos);
        EXPECT_EQ(fixed.pointPosition, 309);
        EXPECT_EQ(fixed.negative, value < 0);
    }
}

}  // namespace
}  // namespace platform
}  // namespace utilities
