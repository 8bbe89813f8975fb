/*
 * Checks integer rotation and mirroring of points and rectangles, first against results worked out
 * by hand and then against rules that must hold: a full turn or a double mirror gives the point
 * back, and mirroring in both axes equals mirroring through their crossing. Positive angles turn
 * from x toward y. Coordinates near the ends of the int range show that offsets and doubled
 * coordinates must be formed in something wider than int, with the result clamped at the end.
 */
#include "geometry/Transform.h"

#include <gtest/gtest.h>

#include <climits>

namespace geometry {
namespace {

TEST(RotatePoint, TurnsFromXTowardY)
{
    // The offset from the centre turns, not the point itself: (4, 6) about (1, 2) has offset (3,
    // 4), which a quarter turn makes (-4, 3), giving (-3, 5). At 45 degrees the coordinates come
    // to 7.07 and 7 is kept.
    const struct {
        Point c;
        Point p;
        int degrees;
        Point expected;
    } rows[] = {
        {{0, 0}, {10, 0}, 90, {0, 10}},
        {{0, 0}, {10, 0}, 180, {-10, 0}},
        {{0, 0}, {10, 0}, 45, {7, 7}},
        {{0, 0}, {10, 0}, 0, {10, 0}},
        {{0, 0}, {10, 0}, -90, {0, -10}},
        {{5, 5}, {6, 5}, 270, {5, 4}},
        {{1, 2}, {4, 6}, 90, {-3, 5}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.p << " about " << row.c << " by " << row.degrees);
        EXPECT_EQ(rotatePoint(row.c, row.p, row.degrees), row.expected);
    }
}

TEST(RotatePoint, AFullTurnAndFourQuarterTurnsGiveThePointBack)
{
    const Point centres[] = {{0, 0}, {7, -3}, {-100, 250}};
    const Point points[] = {{10, 0}, {13, -8}, {-77, 41}, {7, -3}};
    for (const Point& c : centres) {
        for (const Point& p : points) {
            SCOPED_TRACE(::testing::Message() << p << " about " << c);
            EXPECT_EQ(rotatePoint(c, p, 360), p);
            EXPECT_EQ(rotatePoint(c, p, -360), p);
            Point turned = p;
            for (int i = 0; i < 4; ++i) {
                turned = rotatePoint(c, turned, 90);
            }
            EXPECT_EQ(turned, p);
        }
    }
}

TEST(RotatePoint, PointsFurtherApartThanTheIntegerRangeStillTurn)
{
    // The offset in x is -4000000000, which no 32-bit int holds; a quarter turn carries it over to
    // y, where it is clamped to INT_MIN.
    const Point c(2000000000, 0);
    const Point p(-2000000000, 0);
    EXPECT_EQ(rotatePoint(c, p, 0), p);
    EXPECT_EQ(rotatePoint(c, p, 360), p);
    EXPECT_EQ(rotatePoint(c, p, 90), Point(2000000000, INT_MIN));   // saturated
}

TEST(RotateRect, SpansTheTwoTurnedCorners)
{
    EXPECT_EQ(rotateRect(Point(0, 0), Rect(0, 0, 10, 0), 90), Rect(0, 0, 0, 10));
    EXPECT_EQ(rotateRect(Point(0, 0), Rect(0, 0, 10, 4), 180), Rect(-10, -4, 0, 0));
    // Only the stored corners turn: the result is not the bounding box of the turned square.
    EXPECT_EQ(rotateRect(Point(0, 0), Rect(0, 0, 10, 10), 45), Rect(0, 0, 0, 14));
}

TEST(Mirror, ReflectsThroughAPointOrAnAxis)
{
    EXPECT_EQ(mirrorPoint(Point(1, 1), Point(3, 4)), Point(-1, -2));
    EXPECT_EQ(mirrorPointY(Point(100, 1), Point(3, 4)), Point(3, -2));
    EXPECT_EQ(mirrorPointX(Point(1, 100), Point(3, 4)), Point(-1, 4));
    EXPECT_EQ(mirrorRectX(Point(0, 0), Rect(2, 0, 4, 5)), Rect(-4, 0, -2, 5));
    // About x = 3 the sides 2 and 4 swap places, so the same rectangle comes back; the axis
    // point's y of 9 plays no part.
    EXPECT_EQ(mirrorRectX(Point(3, 9), Rect(2, 0, 4, 5)), Rect(2, 0, 4, 5));
}

TEST(Mirror, TwiceIsTheIdentity)
{
    const Point axes[] = {{0, 0}, {7, -3}, {-100, 250}};
    const Point points[] = {{10, 0}, {13, -8}, {-77, 41}, {7, -3}};
    for (const Point& axis : axes) {
        for (const Point& p : points) {
            SCOPED_TRACE(::testing::Message() << p << " in " << axis);
            EXPECT_EQ(mirrorPoint(axis, mirrorPoint(axis, p)), p);
            EXPECT_EQ(mirrorPointX(axis, mirrorPointX(axis, p)), p);
            EXPECT_EQ(mirrorPointY(axis, mirrorPointY(axis, p)), p);
            EXPECT_EQ(mirrorPointX(axis, mirrorPointY(axis, p)), mirrorPoint(axis, p));
        }
        const Rect r(-5, 2, 8, 9);
        EXPECT_EQ(mirrorRectX(axis, mirrorRectX(axis, r)), r);
    }
}

TEST(Mirror, ResultsBeyondTheIntegerRangeSaturate)
{
    // x is 2 * 1500000000 + 2000000000 = 5000000000, beyond INT_MAX; y is the same with the sign
    // turned.
    EXPECT_EQ(mirrorPoint(Point(1500000000, -1500000000), Point(-2000000000, 2000000000)),
              Point(INT_MAX, INT_MIN));
    // 2 * 2000000000 overflows an int although the final 2000000000 fits, so clamping must wait
    // until after the subtraction.
    EXPECT_EQ(mirrorPointX(Point(2000000000, 0), Point(2000000000, 5)), Point(2000000000, 5));
    EXPECT_EQ(mirrorPointY(Point(0, 1200000000), Point(0, -100000000)), Point(0, INT_MAX));
}

}  // namespace
}  // namespace geometry
