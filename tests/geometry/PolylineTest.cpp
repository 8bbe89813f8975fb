/*
 * Checks distances from a point to open polylines, closed polygons and rectangle outlines, plus
 * the thinning of collinear points. A polygon measures 0 for a point inside it and otherwise the
 * distance to its outline, closing edge included; edgeCrossesRay is the crossing test that such an
 * inside check counts with. A polyline stays open, and a rectangle outline is measured from both
 * sides. Fewer than two points give noDistance.
 */
#include "geometry/Polyline.h"

#include <gtest/gtest.h>

#include <vector>

namespace geometry {
namespace {

::testing::Message describe(const std::vector<Point>& points)
{
    ::testing::Message message;
    for (const Point& p : points) {
        message << p;
    }
    // Returned by value, so a caller can stream more onto it, as the polygon test does with the
    // query point.
    return message;
}

// The ray runs from p toward larger y. Leaving out the smaller x and taking the larger one makes a
// vertex between two edges that run on in x count once: above (10, -1) the apex (10, 10) of the
// triangle belongs to the left edge only. With the base that makes two crossings, an even number,
// so the point is outside.
TEST(EdgeCrossesRay, CountsAnEdgeOverAHalfOpenRangeOfX)
{
    const struct {
        Point a;
        Point b;
        Point p;
        bool expected;
    } rows[] = {
        {{0, 10}, {10, 10}, {5, 0}, true},
        {{0, 10}, {10, 10}, {5, 20}, false},
        {{0, 10}, {10, 10}, {5, 10}, false},   // on the edge: strictly below only
        {{0, 10}, {10, 10}, {10, 0}, true},    // the larger x counts
        {{0, 10}, {10, 10}, {0, 0}, false},    // the smaller x does not
        {{10, 10}, {0, 10}, {10, 0}, true},    // whichever way the edge runs
        {{10, 10}, {0, 10}, {0, 0}, false},
        {{0, 0}, {10, 10}, {5, 4}, true},
        {{0, 0}, {10, 10}, {5, 6}, false},
        {{3, 0}, {3, 10}, {3, -5}, false},     // vertical edges never count
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.a << "-" << row.b << " from " << row.p);
        EXPECT_EQ(edgeCrossesRay(row.a, row.b, row.p), row.expected);
    }
}

// The polygon is listed without repeating its first vertex; the test makes the closed form itself.
struct PolygonCase {
    std::vector<Point> polygon;
    Point p;
    int expected;
};

const std::vector<Point> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<Point> triangle = {{0, 0}, {10, 10}, {20, 0}};

TEST(DistanceToPolygon, IsZeroInsideAndTheOutlineDistanceOutside)
{
    // For (0, 4) and the triangle the nearest point is (2, 2) on the first edge, and sqrt(8) =
    // 2.83 rounds to 3.
    const PolygonCase rows[] = {
        {square, {5, 5}, 0},
        {square, {15, 5}, 5},
        {square, {-3, 5}, 3},      // the closing edge (0, 0)-(0, 10) counts
        {square, {10, -5}, 5},     // level with vertices: below the square, not inside
        {square, {0, -5}, 5},
        {square, {0, 15}, 5},
        {square, {10, 15}, 5},
        {square, {10, 5}, 0},      // on the outline
        {triangle, {10, 5}, 0},
        {triangle, {10, -1}, 1},   // the closing edge and the first edge both cross its ray
        {triangle, {10, 11}, 1},
        {triangle, {20, -3}, 3},
        {triangle, {0, 4}, 3},
        {{{0, 0}, {10, 0}}, {5, 3}, 3},   // two points: the one segment
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(describe(row.polygon) << " from " << row.p);
        EXPECT_EQ(distanceToPolygon(row.polygon, row.p), row.expected);

        // Repeating the first vertex adds an edge of zero length, which must change neither the
        // crossing count nor the distance.
        std::vector<Point> closed = row.polygon;
        closed.push_back(closed.front());
        EXPECT_EQ(distanceToPolygon(closed, row.p), row.expected);

        // The direction in which the vertices run must not matter.
        std::vector<Point> reversed(row.polygon.rbegin(), row.polygon.rend());
        EXPECT_EQ(distanceToPolygon(reversed, row.p), row.expected);
    }
}

TEST(DistanceToPolygon, HasNothingToMeasureBelowTwoPoints)
{
    EXPECT_EQ(distanceToPolygon({}, Point(1, 1)), noDistance);
    EXPECT_EQ(distanceToPolygon({Point(1, 1)}, Point(5, 5)), noDistance);
    EXPECT_EQ(distanceToPolyline({}, Point(1, 1)), noDistance);
    // The query lies exactly on the single vertex and still gets noDistance, not 0. As noDistance
    // is INT_MAX, a search for a smaller distance never picks it.
    EXPECT_EQ(distanceToPolyline({Point(1, 1)}, Point(1, 1)), noDistance);
    EXPECT_EQ(noDistance, 2147483647);
}

TEST(DistanceToPolyline, IsTheNearestSegment)
{
    // The row (0, 10) shows that the ends are not joined: a segment from (20, 10) back to (0, 0)
    // would pass through (4, 2) and bring the answer down from 10 to 9.
    const std::vector<Point> zigzag = {{0, 0}, {10, 0}, {10, 10}, {20, 10}};
    const struct {
        Point p;
        int expected;
    } rows[] = {
        {{5, 3}, 3}, {{13, 4}, 3}, {{25, 10}, 5}, {{-4, -3}, 5}, {{0, 10}, 10}, {{10, 5}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.p);
        EXPECT_EQ(distanceToPolyline(zigzag, row.p), row.expected);
    }
}

TEST(DistanceToRectOutline, MeasuresToTheNearestEdgeFromEitherSide)
{
    // Unlike a polygon, the inside is not 0: the middle (5, 5) is 5 from each edge. From (13, 14)
    // the nearest point is the corner (10, 10), 3 and 4 away.
    const Rect r(0, 0, 10, 10);
    const struct {
        Point p;
        int expected;
    } rows[] = {
        {{5, 5}, 5}, {{2, 5}, 2}, {{15, 5}, 5}, {{5, 8}, 2}, {{5, -4}, 4}, {{13, 14}, 5},
        {{10, 10}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.p);
        EXPECT_EQ(distanceToRectOutline(r, row.p), row.expected);
    }
}

TEST(RemoveCollinearPoints, KeepsTheEndsAndTheCorners)
{
    // The first and last points are kept even when they coincide, so a single point comes back
    // twice. On the segment (0, 0)-(10, 3) the foot of (3, 1) is about (3.03, 0.91), which rounds
    // back to (3, 1), so the point is dropped.
    const struct {
        std::vector<Point> input;
        std::vector<Point> expected;
    } rows[] = {
        {{{0, 0}, {5, 0}, {10, 0}, {10, 5}}, {{0, 0}, {10, 0}, {10, 5}}},
        {{{0, 0}, {5, 0}, {5, 0}, {10, 0}}, {{0, 0}, {10, 0}}},
        {{{3, 3}}, {{3, 3}, {3, 3}}},
        {{{0, 0}, {10, 0}}, {{0, 0}, {10, 0}}},
        {{}, {}},
        {{{0, 0}, {0, 0}, {0, 0}}, {{0, 0}, {0, 0}}},
        {{{0, 0}, {5, 5}, {10, 0}, {15, 5}}, {{0, 0}, {5, 5}, {10, 0}, {15, 5}}},
        {{{0, 0}, {3, 1}, {10, 3}}, {{0, 0}, {10, 3}}},   // (3, 1) lies within rounding
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(describe(row.input));
        std::vector<Point> points = row.input;
        removeCollinearPoints(points);
        EXPECT_EQ(points, row.expected);
    }
}

}  // namespace
}  // namespace geometry
