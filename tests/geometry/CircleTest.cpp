#include "geometry/Circle.h"

#include <gtest/gtest.h>

#include <climits>

namespace geometry {
namespace {

TEST(BisectorPoint, LiesOnTheTurnedSideOfTheChord)
{
    const struct {
        Point p;
        Point q;
        int dist;
        Point expected;
    } rows[] = {
        {{0, 0}, {10, 0}, 5, {5, 5}},
        {{0, 0}, {0, 10}, 5, {-5, 5}},
        {{0, 0}, {10, 10}, 5, {1, 9}},
        {{10, 10}, {0, 0}, 5, {9, 1}},
        {{0, 0}, {-10, 0}, 5, {-5, -5}},
        {{0, 10}, {0, 0}, 5, {5, 5}},
        {{-3, 0}, {0, 0}, 0, {-1, 0}},        // the midpoint -1.5 halves toward zero
        // Truncation moved the midpoint (10, 10) off the bisector x + y = 21 by more than the
        // distance: the bisector point nearest to it, not a NaN.
        {{10, 10}, {11, 11}, 0, {10, 10}},
        {{-2000000000, 5}, {-2000000000, 6}, 2000000000, {INT_MIN, 5}},   // saturated
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.p << row.q << " " << row.dist);
        EXPECT_EQ(bisectorPoint(row.p, row.q, row.dist), row.expected);
    }
}

TEST(CircleCenter, WritesTheCentreOnlyWhenOneExists)
{
    const Point untouched(-99, -99);
    Point out = untouched;
    EXPECT_TRUE(circleCenter(out, Point(0, 0), Point(10, 0), 13));
    EXPECT_EQ(out, Point(5, 12));
    EXPECT_TRUE(circleCenter(out, Point(10, 0), Point(0, 0), 13));
    EXPECT_EQ(out, Point(5, -12));

    // The chord is the diameter or longer: no centre, and still true.
    for (int r : {5, 4}) {
        SCOPED_TRACE(r);
        out = untouched;
        EXPECT_TRUE(circleCenter(out, Point(0, 0), Point(10, 0), r));
        EXPECT_EQ(out, untouched);
    }
}

TEST(ArcMidpoint, IsTheMiddleOfTheShorterArc)
{
    const struct {
        Point p;
        Point q;
        int r;
        Point expected;
    } rows[] = {
        {{0, 0}, {10, 0}, 13, {5, -1}},   // the lowest point of the circle about (5, 12)
        {{0, 0}, {10, 0}, 5, {5, -5}},    // half circle
        {{0, 0}, {10, 0}, 4, {5, -4}},
        {{10, 10}, {11, 11}, 5, {10, 10}},   // a short chord: distance 0 off a moved midpoint
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.p << row.q << " " << row.r);
        Point out(-99, -99);
        EXPECT_TRUE(arcMidpoint(out, row.p, row.q, row.r));
        EXPECT_EQ(out, row.expected);
    }
}

TEST(SweepAngle, IsTheDifferenceOfTheTwoAnglesInDegrees)
{
    const struct {
        Point from;
        Point centre;
        Point to;
        int expected;
    } rows[] = {
        {{10, 0}, {0, 0}, {0, 10}, 90},
        {{0, 10}, {0, 0}, {10, 0}, -90},
        {{10, 0}, {0, 0}, {10, -1}, 354},
        {{0, -10}, {0, 0}, {10, 0}, -270},
        {{0, 0}, {0, 0}, {0, 10}, 90},    // the centre has angle 0
        {{5, 6}, {2, 2}, {5, 6}, 0},
        {{3, 3}, {2, 2}, {1, 1}, 180},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.from << row.centre << row.to);
        EXPECT_EQ(sweepAngle(row.from, row.centre, row.to), row.expected);
    }
}

TEST(EllipsePointToward, FollowsTheRayFromTheCentre)
{
    const struct {
        Point centre;
        int rx;
        int ry;
        Point target;
        Point expected;
    } rows[] = {
        {{0, 0}, 10, 5, {100, 0}, {10, 0}},
        {{0, 0}, 10, 5, {0, -3}, {0, -5}},
        {{0, 0}, 10, 5, {3, 3}, {4, 4}},
        {{0, 0}, 10, 5, {0, 0}, {0, 5}},
        {{0, 0}, 0, 5, {3, 3}, {0, 0}},
        {{0, 0}, 10, 0, {3, 3}, {0, 0}},
        {{0, 0}, 10, 5, {-3, 3}, {-4, 4}},
        {{0, 0}, 10, 5, {-100, 0}, {-10, 0}},
        {{7, 7}, 10, 5, {107, 7}, {17, 7}},
        // Steep rays: the y offset comes from the unrounded x offset 0.05.
        {{0, 0}, 10, 5, {1, 100}, {0, 5}},
        {{0, 0}, 10, 5, {-1, -100}, {0, -5}},
        // Radii whose product leaves the 32-bit range.
        {{0, 0}, 100000, 100000, {1, 1}, {70711, 70711}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.centre << " " << row.rx << " " << row.ry
                                          << " toward " << row.target);
        EXPECT_EQ(ellipsePointToward(row.centre, row.rx, row.ry, row.target), row.expected);
    }
}

TEST(DistanceToEllipse, MeasuresAlongTheRayFromTheCentre)
{
    const Rect r(0, 0, 20, 10);
    const struct {
        Point p;
        int expected;
    } rows[] = {
        {{10, 5}, 5},    // the centre: to (10, 10)
        {{30, 5}, 10},
        {{10, -5}, 5},
        {{15, 5}, 5},    // inside: to the boundary along the ray
        {{10, 9}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.p);
        EXPECT_EQ(distanceToEllipse(r, row.p), row.expected);
    }
    EXPECT_EQ(distanceToEllipse(Rect(0, 0, 21, 11), Point(40, 5)), 20);   // rx 10, ry 5
}

}  // namespace
}  // namespace geometry
