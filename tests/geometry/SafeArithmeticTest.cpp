/*
 * Checks the helpers that bring 64-bit and double results back into an int by clamping, and the
 * square root that never yields NaN for a bad argument.
 */
#include "geometry/SafeArithmetic.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace geometry {
namespace {

TEST(SaturateToInt, ClampsToTheIntegerRange)
{
    EXPECT_EQ(saturateToInt(3000000000LL), INT_MAX);
    EXPECT_EQ(saturateToInt(-3000000000LL), INT_MIN);
    EXPECT_EQ(saturateToInt(-42), -42);
    // Widening comes before the addition, since INT_MAX + 1 in an int would overflow.
    EXPECT_EQ(saturateToInt(wide(INT_MAX) + 1), INT_MAX);
}

TEST(SaturatingProduct, MultipliesInSixtyFourBitsAndClamps)
{
    // 128 * 2^24 is 2^31, one past INT_MAX, so it clamps, while -128 * 2^24 is exactly INT_MIN and
    // fits.
    const struct {
        int value;
        int factor;
        int expected;
    } rows[] = {
        {127, 1 << 24, 2130706432}, {128, 1 << 24, INT_MAX},   {-128, 1 << 24, INT_MIN},
        {-129, 1 << 24, INT_MIN},   {-3, 1000000000, INT_MIN}, {INT_MIN, -1, INT_MAX},
        {INT_MIN, 1, INT_MIN},      {-7, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.value << " * " << row.factor);
        EXPECT_EQ(saturatingProduct(row.value, row.factor), row.expected);
    }
}

TEST(TruncateToInt, TruncatesTowardZeroAndClamps)
{
    // Converting a NaN or an out-of-range double to int is undefined in C++, so these rows need
    // answers chosen before the cast.
    const struct {
        double value;
        int expected;
    } rows[] = {
        {-2.7, -2}, {2.7, 2}, {-0.5, 0}, {8.9999999, 8}, {1e12, INT_MAX}, {-1e12, INT_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), INT_MAX},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(truncateToInt(row.value), row.expected);
    }
}

TEST(SqrtOrZero, TakesANegativeOrNanArgumentAsZero)
{
    EXPECT_EQ(sqrtOrZero(16.0), 4.0);
    // Rounding can leave a tiny negative where 0 was due, and std::sqrt would turn it into NaN.
    EXPECT_EQ(sqrtOrZero(-1e-12), 0.0);
    EXPECT_EQ(sqrtOrZero(std::numeric_limits<double>::quiet_NaN()), 0.0);
}

}  // namespace
}  // namespace geometry
