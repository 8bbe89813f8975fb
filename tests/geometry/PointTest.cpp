/*
 * Checks the number rules behind integer points: how a double is rounded, how distances come out
 * as ints, and how sums and differences clamp at the ends of the int range instead of wrapping.
 * The expected distances follow the same rounding as roundToInt.
 */
#include "geometry/Point.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace geometry {
namespace {

TEST(RoundToInt, HalvesRoundDownAndOnlyAClearExcessRoundsUp)
{
    // Down means toward negative infinity, so -0.5 gives -1 and -2.5 gives -3. The step up starts
    // slightly above the half: 2.5000005 still gives 2, while 2.500002 gives 3.
    const struct {
        double value;
        int expected;
    } rows[] = {
        {0.5, 0},   {1.5, 1},       {2.5, 2},      {-0.5, -1},     {-2.5, -3},
        {2.4999, 2}, {2.5000005, 2}, {2.500002, 3}, {-0.4, 0},      {7.0, 7},
        {0.0, 0},   {-0.0, 0},      {-7.0, -7},    {-2.4999, -2},  {-2.500002, -3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(roundToInt(row.value), row.expected);
    }
}

TEST(RoundToInt, NanGivesZeroAndOutOfRangeClamps)
{
    EXPECT_EQ(roundToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(roundToInt(1e300), INT_MAX);
    EXPECT_EQ(roundToInt(-1e300), INT_MIN);
    EXPECT_EQ(roundToInt(std::numeric_limits<double>::infinity()), INT_MAX);
    EXPECT_EQ(roundToInt(-std::numeric_limits<double>::infinity()), INT_MIN);
    EXPECT_EQ(roundToInt(2147483647.0), INT_MAX);
    EXPECT_EQ(roundToInt(-2147483648.0), INT_MIN);
}

TEST(Distance, IsRoundedEuclideanAndSymmetric)
{
    // The unrounded lengths are sqrt(2) = 1.41, sqrt(13) = 3.61 and sqrt(5) = 2.24 for the rows
    // that expect 1, 4 and 2.
    const struct {
        Point a;
        Point b;
        int expected;
    } rows[] = {
        {{0, 0}, {3, 4}, 5},
        {{0, 0}, {1, 1}, 1},
        {{0, 0}, {2, 3}, 4},
        {{0, 0}, {1, 2}, 2},
        {{7, -3}, {7, -3}, 0},
        {{-5, -5}, {-2, -1}, 5},
        // sqrt(2.5 * 2.5 * 4) would be exact; here an exact half must round down: 0.5 * 2 = 1.
        {{0, 0}, {1, 0}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.a << " " << row.b);
        EXPECT_EQ(distance(row.a, row.b), row.expected);
        EXPECT_EQ(distance(row.b, row.a), row.expected);
    }
}

TEST(Distance, FarApartPointsDoNotOverflow)
{
    // The true gap is 4294967295, so the answer clamps. The next one fits in an int, although its
    // square, 4e18, does not.
    EXPECT_EQ(distance(Point(INT_MIN, 0), Point(INT_MAX, 0)), INT_MAX);
    EXPECT_EQ(distance(Point(-1000000000, 0), Point(1000000000, 0)), 2000000000);
}

TEST(Point, ArithmeticAndComparison)
{
    EXPECT_EQ(Point(1, 2) - Point(5, 1), Point(-4, 1));
    EXPECT_EQ(Point(1, 2) + Point(5, 1), Point(6, 3));
    EXPECT_EQ(Point(), Point(0, 0));
    EXPECT_NE(Point(1, 2), Point(2, 1));

    Point p(3, 4);
    p.setX(-1);
    p.setY(9);
    EXPECT_EQ(p, Point(-1, 9));
    p = p;
    EXPECT_EQ(p, Point(-1, 9));
}

TEST(Point, SumsAndDifferencesBeyondTheIntegerRangeSaturate)
{
    EXPECT_EQ(Point(2000000000, -2000000000) + Point(2000000000, -2000000000),
              Point(INT_MAX, INT_MIN));
    // The x difference is 4000000000 and the y difference is -4000000000, so each axis clamps at
    // its own end.
    EXPECT_EQ(Point(2000000000, -2000000000) - Point(-2000000000, 2000000000),
              Point(INT_MAX, INT_MIN));
    // These results land one inside each limit and must come back exact, not clamped.
    EXPECT_EQ(Point(INT_MAX, INT_MIN) - Point(1, -1), Point(INT_MAX - 1, INT_MIN + 1));
}

TEST(Square, IsComputedInDouble)
{
    EXPECT_EQ(square(-3), 9.0);
    // The product 1e10 does not fit in a 32-bit int, so the argument has to become a double before
    // it is multiplied.
    EXPECT_EQ(square(100000), 1e10);
    EXPECT_EQ(toDouble(INT_MIN), -2147483648.0);
    EXPECT_TRUE(alwaysTrue());
}

}  // namespace
}  // namespace geometry
