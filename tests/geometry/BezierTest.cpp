#include "geometry/Bezier.h"

#include <gtest/gtest.h>

#include <vector>

namespace geometry {
namespace {

// From (0, 0) to (30, 0) with the controls at the thirds: x = 30 * t exactly, so the samples
// show the rounding rule at work (4.5 => 4, 13.5 => 13, 22.5 => 22).
const BezierEnd straightStart{{0, 0}, {10, 0}};
const BezierEnd straightFinish{{30, 0}, {20, 0}};

TEST(BezierToPolyline, SamplesAStraightCurveAtThirtyThreeSteps)
{
    const int expectedX[] = {0,  1,  2,  3,  4,  4,  5,  6,  7,  8,  9,  10,
                             11, 12, 13, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                             22, 22, 23, 24, 25, 26, 27, 28, 29, 30, 30};
    std::vector<Point> points{Point(-1, -1)};
    bezierToPolyline(points, straightStart, straightFinish);
    ASSERT_EQ(points.size(), 36u);
    EXPECT_EQ(points[0], Point(-1, -1));   // appended, not cleared
    for (int i = 0; i < 35; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[i + 1], Point(expectedX[i], 0));
    }
}

TEST(BezierToPolyline, AccumulatesTheParameter)
{
    // On this long straight curve the thirtieth sample falls just either side of a rounding
    // step depending on whether t is 0.03 added 30 times or 30 * 0.03.
    const BezierEnd start{{0, 0}, {544718135, 0}};
    const BezierEnd finish{{1634154405, 0}, {1089436270, 0}};
    std::vector<Point> points;
    bezierToPolyline(points, start, finish);
    ASSERT_EQ(points.size(), 35u);
    EXPECT_EQ(points[30], Point(1470738965, 0));
}

TEST(DistanceToBezier, MeasuresToTheFlattenedCurve)
{
    const struct {
        Point p;
        int expected;
    } rows[] = {
        {{15, 5}, 5}, {{-3, 4}, 5}, {{33, -4}, 5}, {{30, 0}, 0}, {{7, 0}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.p);
        EXPECT_EQ(distanceToBezier(straightStart, straightFinish, row.p), row.expected);
    }
    // The arch from (0, 0) up to about y = 22 and down to (30, 0).
    const BezierEnd archStart{{0, 0}, {0, 30}};
    const BezierEnd archFinish{{30, 0}, {30, 30}};
    EXPECT_EQ(distanceToBezier(archStart, archFinish, Point(15, 30)), 8);
    EXPECT_EQ(distanceToBezier(archStart, archFinish, Point(15, 0)), 15);
}

TEST(BezierBounds, BoxesTheSamplesNotTheControls)
{
    EXPECT_EQ(bezierBounds(BezierEnd{{0, 0}, {0, 30}}, BezierEnd{{30, 0}, {30, -30}}),
              Rect(0, -9, 30, 9));
    EXPECT_EQ(bezierBounds(straightStart, straightFinish), Rect(0, 0, 30, 0));
    EXPECT_EQ(bezierBounds(BezierEnd{{5, 5}, {5, 5}}, BezierEnd{{5, 5}, {5, 5}}),
              Rect(5, 5, 5, 5));
}

TEST(BezierNodesToPolyline, FlattensEachPairOfConsecutiveNodes)
{
    const std::vector<BezierNode> nodes = {
        {{0, 0}, {0, 0}, {10, 0}},
        {{20, 0}, {30, 0}, {30, 10}},
        {{30, 20}, {30, 30}, {0, 0}},
    };
    std::vector<Point> points;
    bezierNodesToPolyline(nodes, points);
    ASSERT_EQ(points.size(), 70u);
    EXPECT_EQ(points[0], Point(0, 0));
    EXPECT_EQ(points[1], Point(1, 0));
    EXPECT_EQ(points[34], Point(30, 0));   // the inner node ends one segment...
    EXPECT_EQ(points[35], Point(30, 0));   // ...and starts the next
    EXPECT_EQ(points[36], Point(30, 1));
    EXPECT_EQ(points[69], Point(30, 30));

    std::vector<Point> untouched{Point(1, 2)};
    bezierNodesToPolyline({nodes[0]}, untouched);
    bezierNodesToPolyline({}, untouched);
    EXPECT_EQ(untouched, std::vector<Point>{Point(1, 2)});
}

}  // namespace
}  // namespace geometry
