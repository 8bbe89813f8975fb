#include "geometry/Arc.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace geometry {
namespace {

const double infinity = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();

TEST(EllipseThroughPoints, FindsTheCircleInScaledSpace)
{
    const struct {
        Point a;
        Point b;
        Point c;
        double aspect;
        Point centre;
        int rx;
        int ry;
    } rows[] = {
        {{40, 20}, {10, 35}, {-20, 20}, 2.0, {10, 20}, 30, 15},
        {{10, 0}, {0, 10}, {0, -10}, 1.0, {0, 0}, 10, 10},
        {{0, 0}, {5, 5}, {10, 10}, 1.0, {0, 0}, 0, 0},       // collinear
        {{7, 1}, {5, 5}, {7, 1}, 1.0, {7, 1}, 0, 0},          // a repeated point
        {{40, 20}, {10, 35}, {-20, 20}, 0.0, {40, 20}, 0, 0},
        // An aspect that is not a positive finite number describes no ellipse.
        {{40, 20}, {10, 35}, {-20, 20}, -2.0, {40, 20}, 0, 0},
        {{40, 20}, {10, 35}, {-20, 20}, infinity, {40, 20}, 0, 0},
        {{40, 20}, {10, 35}, {-20, 20}, notANumber, {40, 20}, 0, 0},
        // Far points: the centre and radii saturate instead of overflowing.
        {{-2000000000, 0}, {0, 2000000000}, {2000000000, 0}, 1.0, {0, 0}, 2000000000,
         2000000000},
        {{-2000000000, 0}, {0, 1}, {2000000000, 0}, 1.0, {0, INT_MIN}, INT_MAX, INT_MAX},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.a << row.b << row.c << " " << row.aspect);
        Point centre(-99, -99);
        int rx = -99;
        int ry = -99;
        ellipseThroughPoints(centre, rx, ry, row.a, row.b, row.c, row.aspect);
        EXPECT_EQ(centre, row.centre);
        EXPECT_EQ(rx, row.rx);
        EXPECT_EQ(ry, row.ry);
    }
}

TEST(Ellipse3Bounds, BoxesTheEllipseAndSaturates)
{
    EXPECT_EQ(ellipse3Bounds(Point(40, 20), Point(10, 35), Point(-20, 20), 2.0),
              Rect(-20, 5, 40, 35));
    EXPECT_EQ(ellipse3Bounds(Point(0, 0), Point(5, 5), Point(10, 10), 1.0), Rect(0, 0, 0, 0));
    EXPECT_EQ(ellipse3Bounds(Point(-2000000000, 0), Point(0, 1), Point(2000000000, 0), 1.0),
              Rect(-INT_MAX, INT_MIN, INT_MAX, -1));
}

TEST(ArcToBezier, PutsTheControlsOnTheTangents)
{
    const struct {
        Point a;
        Point c;
        int rx;
        int ry;
        double aspect;
        Point control1;
        Point control2;
    } rows[] = {
        {{10, 0}, {0, 10}, 10, 10, 1.0, {10, 6}, {6, 10}},     // quarter circle about (0, 0)
        {{0, 10}, {10, 0}, 10, 10, 1.0, {0, 4}, {4, 0}},       // quarter circle about (10, 10)
        {{10, 0}, {-10, 0}, 10, 10, 1.0, {10, 13}, {-10, 13}},  // half circle
        {{20, 0}, {0, 10}, 20, 10, 2.0, {20, 6}, {11, 10}},
        {{10, 0}, {-30, 0}, 10, 10, 1.0, {10, 13}, {-30, 13}},  // chord longer than a diameter
        {{3, 3}, {9, 9}, 0, 5, 1.0, {3, 3}, {3, 3}},            // no radius: straight
        {{3, 3}, {9, 9}, 5, 0, 1.0, {3, 3}, {3, 3}},
        {{3, 3}, {3, 3}, 5, 5, 1.0, {3, 3}, {3, 3}},
        // No ellipse for these aspects: straight, instead of a division by zero.
        {{3, 3}, {9, 9}, 5, 5, 0.0, {3, 3}, {3, 3}},
        {{3, 3}, {9, 9}, 5, 5, -1.0, {3, 3}, {3, 3}},
        {{3, 3}, {9, 9}, 5, 5, infinity, {3, 3}, {3, 3}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.a << " to " << row.c << " rx " << row.rx
                                          << " ry " << row.ry << " aspect " << row.aspect);
        BezierEnd start{{-99, -99}, {-99, -99}};
        BezierEnd finish = start;
        arcToBezier(start, finish, row.a, row.c, row.rx, row.ry, row.aspect);
        EXPECT_EQ(start.point, row.a);
        EXPECT_EQ(start.control, row.control1);
        EXPECT_EQ(finish.point, row.c);
        EXPECT_EQ(finish.control, row.control2);
    }
}

TEST(ArcToBezier, MeasuresBoundsAndFlattensThroughTheSegment)
{
    // The quarter circle of radius 10 about (0, 0) from (10, 0) to (0, 10).
    EXPECT_EQ(distanceToArc(Point(10, 0), Point(0, 10), 10, 10, 1.0, Point(30, 0)), 20);
    EXPECT_EQ(distanceToArc(Point(10, 0), Point(0, 10), 10, 10, 1.0, Point(10, -5)), 5);
    EXPECT_EQ(distanceToArc(Point(10, 0), Point(0, 10), 10, 10, 1.0, Point(-4, 10)), 4);
    EXPECT_EQ(arcBounds(Point(10, 0), Point(0, 10), 10, 10, 1.0), Rect(0, 0, 10, 10));
    std::vector<Point> points;
    arcToPolyline(points, Point(10, 0), Point(0, 10), 10, 10, 1.0);
    ASSERT_EQ(points.size(), 35u);
    EXPECT_EQ(points.front(), Point(10, 0));
    EXPECT_EQ(points[17], Point(7, 7));
    EXPECT_EQ(points.back(), Point(0, 10));
}

TEST(OrientArcPoints, MakesTheArcRunWithIncreasingAngle)
{
    const struct {
        Point a;
        Point b;
        Point c;
        Point orientedA;
        Point orientedC;
    } rows[] = {
        {{0, 10}, {7, 7}, {10, 0}, {10, 0}, {0, 10}},    // clockwise: exchanged
        {{10, 0}, {7, 7}, {0, 10}, {10, 0}, {0, 10}},    // already counter-clockwise
        {{0, 10}, {-5, 0}, {0, -10}, {0, 10}, {0, -10}},  // vertical chord
        {{0, 10}, {5, 0}, {0, -10}, {0, -10}, {0, 10}},
        {{0, 0}, {5, 5}, {10, 10}, {0, 0}, {10, 10}},     // collinear: kept
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.a << row.b << row.c);
        Point a = row.a;
        Point c = row.c;
        orientArcPoints(a, row.b, c);
        EXPECT_EQ(a, row.orientedA);
        EXPECT_EQ(c, row.orientedC);
    }
}

TEST(IsMajorArc, AsksWhetherThePointAndTheCentreShareASide)
{
    // Chord (10, 0)-(0, -10) of slope 1 on the circle of radius 10 about (0, 0).
    EXPECT_TRUE(isMajorArc(Point(0, 0), Point(10, 0), Point(0, 10), Point(0, -10), 1.0));
    EXPECT_FALSE(isMajorArc(Point(0, 0), Point(10, 0), Point(7, -7), Point(0, -10), 1.0));
    // Vertical chord x = 6.
    EXPECT_TRUE(isMajorArc(Point(0, 0), Point(6, 8), Point(-10, 0), Point(6, -8), 1.0));
    EXPECT_FALSE(isMajorArc(Point(0, 0), Point(6, 8), Point(10, 0), Point(6, -8), 1.0));
    // A centre on the chord: a half circle is not the longer arc.
    EXPECT_FALSE(isMajorArc(Point(0, 0), Point(10, 0), Point(0, 10), Point(-10, 0), 0.0));
}

TEST(ArcFarPoint, LiesOnTheEllipseBeyondTheCentre)
{
    EXPECT_EQ(arcFarPoint(Point(0, 0), Point(10, 0), Point(0, -10), 1.0, 10), Point(-5, 9));
    EXPECT_EQ(arcFarPoint(Point(0, 0), Point(10, 0), Point(0, 10), 1.0, 10), Point(-5, -9));
    // Radii that do not reach the chord's middle: level with the centre, not a NaN.
    EXPECT_EQ(arcFarPoint(Point(0, 0), Point(10, 0), Point(30, 0), 1.0, 5), Point(-20, 0));
    EXPECT_EQ(arcFarPoint(Point(0, 0), Point(10, 0), Point(30, 0), 0.0, 5), Point(-20, 0));
}

TEST(Arc3, SplitsTheLongerArcAtTheFarPoint)
{
    const Point a(10, 0);
    const Point b(0, 10);
    const Point c(0, -10);
    std::vector<Point> points;
    EXPECT_FALSE(arc3ToPolyline(points, a, b, c, 1.0));
    ASSERT_EQ(points.size(), 70u);
    EXPECT_EQ(points.front(), a);
    EXPECT_EQ(points[34], Point(-5, 9));
    EXPECT_EQ(points[35], Point(-5, 9));
    EXPECT_EQ(points.back(), c);
    // Each cubic part overshoots the circle by one unit.
    EXPECT_EQ(arc3Bounds(a, b, c, 1.0), Rect(-11, -10, 10, 10));
    EXPECT_EQ(distanceToArc3(a, b, c, 1.0, Point(-20, 0)), 9);   // the overshoot again
    EXPECT_EQ(distanceToArc3(a, b, c, 1.0, Point(0, 10)), 0);
    // On the circle but off the arc: the nearest points are the ends, 7.6 away.
    EXPECT_EQ(distanceToArc3(a, b, c, 1.0, Point(7, -7)), 8);
}

TEST(Arc3, TakesTheShorterArcInOneSegment)
{
    std::vector<Point> points;
    EXPECT_FALSE(arc3ToPolyline(points, Point(0, 10), Point(7, 7), Point(10, 0), 1.0));
    ASSERT_EQ(points.size(), 35u);
    EXPECT_EQ(points.front(), Point(10, 0));   // oriented
    EXPECT_EQ(points.back(), Point(0, 10));
    EXPECT_EQ(arc3Bounds(Point(0, 10), Point(7, 7), Point(10, 0), 1.0), Rect(0, 0, 10, 10));

    // A half ellipse: its centre lies on the chord, so it is not the longer arc.
    points.clear();
    EXPECT_TRUE(arc3ToPolyline(points, Point(40, 20), Point(10, 35), Point(-20, 20), 2.0));
    EXPECT_EQ(points.size(), 35u);
}

TEST(Arc3, CollinearPointsGiveOneStraightSegment)
{
    // The side tests see only rounding noise here; without a radius there is nothing to split.
    const Point a(-29, 4);
    const Point b(-3, -26);
    const Point c(-42, 19);
    std::vector<Point> points;
    EXPECT_FALSE(arc3ToPolyline(points, a, b, c, 1.0));
    ASSERT_EQ(points.size(), 35u);
    EXPECT_EQ(points.front(), c);
    EXPECT_EQ(points.back(), a);
    EXPECT_EQ(arc3Bounds(a, b, c, 1.0), Rect(-42, 4, -29, 19));
    EXPECT_EQ(distanceToArc3(a, b, c, 1.0, b), 40);

    points.clear();
    arc3ToPolyline(points, Point(0, 0), Point(5, 5), Point(10, 10), 1.0);
    ASSERT_EQ(points.size(), 35u);
    for (const Point& p : points) {
        EXPECT_EQ(p.x(), p.y());
    }
}

TEST(Arc3, ARadiusRoundedToZeroStillSplitsAtTheFarPoint)
{
    // At the aspect 0.001 these points lie on an ellipse with rx 0.5 and ry 500 about
    // (0.5, 0.5): rx rounds to 0, so each part is straight, but the rounded centre (0, 0)
    // makes the arc the longer one, split at the far point (-1, 0). The flattened parts are
    // written as runs of equal points: 35 per part.
    struct Run {
        Point point;
        int count;
    };
    const struct {
        Point a;
        Point b;
        Point c;
        Rect bounds;
        Point probe;
        int distance;
        std::vector<Run> runs;
    } rows[] = {
        {{0, 1}, {0, 0}, {1, 0}, Rect(-1, 0, 1, 1), {-1, 0}, 0,
         {{{0, 1}, 27}, {{-1, 0}, 29}, {{0, 0}, 10}, {{1, 0}, 4}}},
        {{0, 1}, {0, 0}, {1, 1}, Rect(-1, 0, 1, 1), {0, 0}, 0,
         {{{0, 1}, 27}, {{-1, 0}, 29}, {{0, 0}, 6}, {{0, 1}, 4}, {{1, 1}, 4}}},
    };
    const double aspect = 0.001;
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.a << row.b << row.c);
        EXPECT_EQ(arc3Bounds(row.a, row.b, row.c, aspect), row.bounds);
        EXPECT_EQ(distanceToArc3(row.a, row.b, row.c, aspect, row.probe), row.distance);
        std::vector<Point> expected;
        for (const Run& run : row.runs) {
            expected.insert(expected.end(), run.count, run.point);
        }
        std::vector<Point> points;
        EXPECT_TRUE(arc3ToPolyline(points, row.a, row.b, row.c, aspect));
        EXPECT_EQ(points, expected);
    }
}

TEST(EllipseToPolyline, FlattensTheInscribedEllipseInTwoHalves)
{
    std::vector<Point> points{Point(-1, -1)};
    EXPECT_TRUE(ellipseToPolyline(points, Rect(0, 0, 20, 10)));
    ASSERT_EQ(points.size(), 71u);
    EXPECT_EQ(points[0], Point(-1, -1));   // appended, not cleared
    EXPECT_EQ(points[1], Point(10, 10));
    EXPECT_EQ(points[18], Point(0, 5));
    EXPECT_EQ(points[35], Point(10, 0));
    EXPECT_EQ(points[36], Point(10, 0));
    EXPECT_EQ(points[53], Point(20, 5));
    EXPECT_EQ(points[70], Point(10, 10));

    points.clear();
    EXPECT_FALSE(ellipseToPolyline(points, Rect(0, 0, 10, 10)));
    EXPECT_EQ(points.size(), 70u);

    points.clear();
    ellipseToPolyline(points, Rect(0, 0, 21, 11));   // the rounded centre makes a longer half
    EXPECT_EQ(points.size(), 105u);
}

TEST(EllipseToPolyline, AFlatRectangleGivesItsDiameter)
{
    std::vector<Point> points;
    EXPECT_FALSE(ellipseToPolyline(points, Rect(0, 5, 20, 5)));
    ASSERT_EQ(points.size(), 70u);
    EXPECT_EQ(points.front(), Point(0, 5));
    EXPECT_EQ(points[34], Point(20, 5));
    EXPECT_EQ(points.back(), Point(0, 5));
    for (const Point& p : points) {
        EXPECT_EQ(p.y(), 5);
    }

    // Zero width: the aspect is 0 and both halves are the vertical diameter.
    points.clear();
    EXPECT_FALSE(ellipseToPolyline(points, Rect(5, 0, 5, 10)));
    ASSERT_EQ(points.size(), 70u);
    for (const Point& p : points) {
        EXPECT_EQ(p.x(), 5);
    }
}

}  // namespace
}  // namespace geometry
