/*
 * Checks how points relate to segments, and how lines and segments relate to rectangles. The
 * nearest point on a segment is the perpendicular foot, rounded to integers and held between the
 * ends; distances and the on-segment tests are expected to agree with that rounded point. For
 * rectangles, lineCrossesRect extends the line through both points without end, while
 * segmentCrossesRect stops at them. Several tables are run with the two ends swapped as well,
 * since their order must not matter.
 */
#include "geometry/Segment.h"

#include <gtest/gtest.h>

#include <climits>

namespace geometry {
namespace {

struct SegmentCase {
    Point a;
    Point b;
    Point p;
    int expected;
};

TEST(DistanceToSegment, MeasuresToTheRoundedAndClampedFoot)
{
    // For (3, 2) against (0, 0)-(10, 3) the foot is about (3.30, 0.99), which rounds to (3, 1), so
    // the distance is 1.
    const SegmentCase rows[] = {
        {{0, 0}, {10, 0}, {5, 5}, 5},
        {{0, 0}, {10, 0}, {15, 0}, 5},   // clamped to (10, 0)
        {{0, 0}, {10, 0}, {-3, 4}, 5},   // clamped to (0, 0)
        {{3, 3}, {3, 3}, {6, 7}, 5},     // degenerate segment
        {{0, 0}, {1, 1}, {1, 0}, 1},     // foot (0.5, 0.5) rounds to (0, 0)
        {{0, 0}, {2, 2}, {0, 1}, 1},
        {{0, 0}, {0, 10}, {7, 9}, 7},    // vertical
        {{0, 0}, {0, 10}, {7, 12}, 7},
        {{0, 0}, {10, 3}, {3, 1}, 0},    // the line passes 0.1 below (3, 1)
        {{0, 0}, {10, 3}, {3, 2}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.a << "-" << row.b << " from " << row.p);
        EXPECT_EQ(distanceToSegment(row.a, row.b, row.p), row.expected);
        EXPECT_EQ(distanceToSegment(row.b, row.a, row.p), row.expected);
    }
}

TEST(NearestPointOnSegment, IsTheFootOrTheNearerEnd)
{
    // The foot of (7, 12) would be (0, 12), so the end (0, 10) is taken instead. A segment of zero
    // length has no direction to project on, and its one point is the answer.
    const struct {
        Point a;
        Point b;
        Point p;
        Point expected;
    } rows[] = {
        {{0, 0}, {0, 10}, {7, 9}, {0, 9}},
        {{0, 0}, {0, 10}, {7, 12}, {0, 10}},
        {{0, 0}, {0, 10}, {-7, -2}, {0, 0}},
        {{0, 0}, {10, 0}, {4, -8}, {4, 0}},
        {{0, 0}, {4, 4}, {0, 4}, {2, 2}},
        {{0, 0}, {1, 1}, {1, 0}, {0, 0}},
        {{5, 5}, {5, 5}, {9, 0}, {5, 5}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.a << "-" << row.b << " from " << row.p);
        EXPECT_EQ(nearestPointOnSegment(row.a, row.b, row.p), row.expected);
    }
}

TEST(IsPointOnSegment, CountsAPointWhoseRoundedFootIsItself)
{
    // The point stands between the two ends here, in the argument order of isPointOnSegment;
    // isPointNearSegment takes it first.
    const struct {
        Point a;
        Point p;
        Point b;
        bool expected;
    } rows[] = {
        {{0, 0}, {3, 1}, {10, 3}, true},
        {{0, 0}, {3, 2}, {10, 3}, false},
        {{0, 0}, {1, 0}, {1, 1}, false},
        {{0, 0}, {5, 0}, {10, 0}, true},
        {{0, 0}, {11, 0}, {10, 0}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.p << " on " << row.a << "-" << row.b);
        EXPECT_EQ(isPointOnSegment(row.a, row.p, row.b), row.expected);
        EXPECT_EQ(isPointNearSegment(row.p, row.a, row.b, 0), row.expected);
        // The rows that are not on the segment miss their rounded foot by exactly 1, such as (11,
        // 0) against the end (10, 0), so the tolerance must be inclusive.
        EXPECT_TRUE(isPointNearSegment(row.p, row.a, row.b, 1));
    }
}

// Used for both rectangle tests: a and b are two points of an endless line in one and the ends of
// the segment in the other.
struct CrossCase {
    Rect r;
    Point a;
    Point b;
    bool expected;
};

TEST(LineCrossesRect, TestsTheInfiniteLine)
{
    // The last line has y = -1 at x = 0 and y = 5004 at x = 5, so it misses both vertical sides.
    // It is found only through its crossings with y = 0 and y = 5, close to x = 0.
    const CrossCase rows[] = {
        {Rect(0, 0, 5, 5), {3, 100}, {3, 200}, true},
        {Rect(0, 0, 5, 5), {6, 100}, {6, 200}, false},
        {Rect(0, 0, 5, 5), {-50, 7}, {-40, 7}, false},
        {Rect(0, 0, 5, 9), {-50, 7}, {-40, 7}, true},
        {Rect(0, 0, 5, 5), {-20, -20}, {-10, -10}, true},   // far from the segment itself
        {Rect(0, 0, 5, 5), {-20, -10}, {-10, -10}, false},
        {Rect(0, 0, 5, 5), {100, 0}, {101, 1}, false},
        {Rect(0, 0, 5, 5), {10, 0}, {11, -1}, true},        // touches the corner (5, 5)
        {Rect(0, 0, 5, 5), {0, -1}, {1, 1000}, true},       // enters through the bottom edge
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.r << " " << row.a << "-" << row.b);
        EXPECT_EQ(lineCrossesRect(row.r, row.a, row.b), row.expected);
        EXPECT_EQ(lineCrossesRect(row.r, row.b, row.a), row.expected);
    }
}

TEST(SegmentCrossesRect, TestsTheSegmentOnly)
{
    // The pair (-20, -20), (-10, -10) is true in the table for the endless line and false here,
    // because the segment ends before it reaches the rectangle.
    const CrossCase rows[] = {
        {Rect(0, 0, 5, 5), {-10, 2}, {-1, 3}, false},   // both ends left of the rectangle
        {Rect(0, 0, 5, 5), {1, 1}, {2, 2}, true},       // both inside
        {Rect(0, 0, 5, 5), {3, -10}, {3, 10}, true},    // vertical, through
        {Rect(0, 0, 5, 5), {6, -10}, {6, 10}, false},
        {Rect(0, 0, 5, 5), {-5, 10}, {10, -5}, true},
        {Rect(0, 0, 5, 5), {-6, 7}, {8, 21}, false},
        {Rect(0, 0, 5, 5), {-20, -20}, {-10, -10}, false},
        {Rect(0, 0, 5, 5), {-3, 2}, {8, 2}, true},      // horizontal, through
        {Rect(0, 0, 5, 5), {-4, 9}, {9, -4}, true},     // along the diagonal (0, 5)-(5, 0)
        {Rect(0, 0, 5, 5), {-4, 10}, {10, -4}, true},   // cuts off the corner (5, 5)
        {Rect(0, 0, 5, 5), {2, 8}, {9, 1}, true},       // touches only the corner (5, 5)
        {Rect(0, 0, 5, 5), {3, 8}, {9, 2}, false},      // passes the corner (5, 5) outside
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.r << " " << row.a << "-" << row.b);
        EXPECT_EQ(segmentCrossesRect(row.r, row.a, row.b), row.expected);
        EXPECT_EQ(segmentCrossesRect(row.r, row.b, row.a), row.expected);
    }
}

TEST(SegmentCrossesRect, AnEndOnTheBorderCounts)
{
    // The crossing with the edge line x = 8 comes out as 8.99..., which truncates out of r.
    const Rect r(8, 9, 10, 11);
    // The segment leaves r at once from its corner (8, 9), so this end is the only point they
    // share, and the answer rests on the end itself being counted.
    EXPECT_TRUE(segmentCrossesRect(r, Point(8, 9), Point(5, 13)));
    EXPECT_TRUE(segmentCrossesRect(r, Point(5, 13), Point(8, 9)));
    EXPECT_TRUE(segmentCrossesRect(r, Point(10, 10), Point(40, 30)));
}

TEST(SegmentCrossesRect, ANonNormalisedRectangleHoldsNothing)
{
    Rect r(0, 0, 4, 4);
    // The sides are now (3, 3, 1, 1), and no x is both at least 3 and at most 1. The segments
    // below do pass through the area between 1 and 3, yet must not count.
    r.inflate(-3, -3);
    EXPECT_FALSE(segmentCrossesRect(r, Point(2, -5), Point(2, 5)));
    EXPECT_FALSE(segmentCrossesRect(r, Point(-5, -5), Point(5, 5)));
    EXPECT_FALSE(lineCrossesRect(r, Point(-5, -5), Point(5, 5)));
}

TEST(SegmentCrossesRect, CrossingsBeyondTheIntegerRangeDoNotWrapIntoTheRectangle)
{
    // A steep segment near the bottom of the range: its crossing with x = 20 lies far above
    // INT_MAX and must not come back as INT_MIN, which r would hold.
    const Rect r(10, INT_MIN, 20, INT_MIN + 1000);
    const Point a(9, INT_MIN + 500);
    const Point b(11, INT_MAX - 10);
    // At x = 10 the segment is already at y = 244.5, far above the top of r, and at x = 20 its
    // line is near 2.1e10.
    EXPECT_FALSE(segmentCrossesRect(r, a, b));
    EXPECT_FALSE(lineCrossesRect(r, a, b));
    // The same segment does cross a rectangle around that middle height, so the false answers
    // above do not come from rejecting steep segments altogether.
    EXPECT_TRUE(segmentCrossesRect(Rect(9, 0, 11, 300), a, b));
}

TEST(DistanceToSegment, FarApartEndsDoNotOverflow)
{
    const Point a(-2000000000, -2000000000);
    const Point b(2000000000, 2000000000);
    // The differences are 4000000000 per axis and the squared length is 3.2e19, which exceeds even
    // a signed 64-bit integer.
    EXPECT_EQ(distanceToSegment(a, b, Point(0, 0)), 0);
    // The point lies straight across the diagonal from (0, 0), at sqrt(200) = 14.14.
    EXPECT_EQ(distanceToSegment(a, b, Point(-10, 10)), 14);
    EXPECT_EQ(nearestPointOnSegment(a, b, Point(1000, -1000)), Point(0, 0));
}

}  // namespace
}  // namespace geometry
