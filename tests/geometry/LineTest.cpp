/*
 * Checks lines held as slope and intercept: one built through two points, one built perpendicular
 * to another through a point, and the integer point where two lines cross. The results read in
 * opposite senses: the two builders answer true when there is no such line, while intersectLines
 * answers true when it has written a point. Outputs start from marker values, so a write on a path
 * that must not write shows up.
 */
#include "geometry/Line.h"

#include <gtest/gtest.h>

#include <climits>

namespace geometry {
namespace {

const Line untouched = {123.0, -456.0};

void expectUntouched(const Line& line)
{
    EXPECT_EQ(line.slope, untouched.slope);
    EXPECT_EQ(line.intercept, untouched.intercept);
}

TEST(LineThroughPoints, AnswersTrueForNoLineAndFalseWhenWritten)
{
    Line line = untouched;
    EXPECT_TRUE(lineThroughPoints(line, Point(1, 5), Point(1, 9)));
    expectUntouched(line);
    EXPECT_TRUE(lineThroughPoints(line, Point(4, 4), Point(4, 4)));
    expectUntouched(line);

    EXPECT_FALSE(lineThroughPoints(line, Point(0, 1), Point(2, 5)));
    EXPECT_EQ(line.slope, 2.0);
    EXPECT_EQ(line.intercept, 1.0);

    EXPECT_FALSE(lineThroughPoints(line, Point(0, 3), Point(4, 3)));
    EXPECT_EQ(line.slope, 0.0);
    EXPECT_EQ(line.intercept, 3.0);
}

TEST(LineThroughPoints, FarPointsDoNotOverflowTheDifferences)
{
    // Each difference here is 4000000000, beyond a 32-bit int, so the slope is 1 only if the
    // subtraction is done in a wider type.
    Line line = untouched;
    EXPECT_FALSE(lineThroughPoints(line, Point(-2000000000, -2000000000),
                                   Point(2000000000, 2000000000)));
    EXPECT_EQ(line.slope, 1.0);
    EXPECT_EQ(line.intercept, 0.0);
}

TEST(PerpendicularLine, OfAHorizontalLineIsNone)
{
    Line line = untouched;
    EXPECT_TRUE(perpendicularLine(line, Line{0.0, 7.0}, Point(2, 5)));
    expectUntouched(line);

    // The slope is -1 / 2 = -0.5, and passing through (2, 5) gives the intercept 5 + 0.5 * 2 = 6.
    EXPECT_FALSE(perpendicularLine(line, Line{2.0, 1.0}, Point(2, 5)));
    EXPECT_EQ(line.slope, -0.5);
    EXPECT_EQ(line.intercept, 6.0);
}

TEST(IntersectLines, AnswersTrueOnlyWhenThePointWasWritten)
{
    Point out(99, 99);
    EXPECT_FALSE(intersectLines(Line{1.0, 0.0}, Line{1.0, 5.0}, out));
    EXPECT_FALSE(intersectLines(Line{1.0, 2.0}, Line{1.0, 2.0}, out));
    EXPECT_EQ(out, Point(99, 99));

    // x = y = 1.5: both halves round down.
    EXPECT_TRUE(intersectLines(Line{1.0, 0.0}, Line{-1.0, 3.0}, out));
    EXPECT_EQ(out, Point(1, 1));
}

TEST(IntersectLines, ACrossingFarOutsideTheIntegerRangeSaturates)
{
    Point out(99, 99);
    // With slopes only 1e-12 apart the lines meet near x = -5 / 1e-12 = -5e12, far below INT_MIN
    // in both coordinates.
    EXPECT_TRUE(intersectLines(Line{1.0, 0.0}, Line{1.0 + 1e-12, 5.0}, out));
    EXPECT_EQ(out, Point(INT_MIN, INT_MIN));
}

}  // namespace
}  // namespace geometry
