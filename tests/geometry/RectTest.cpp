/*
 * Checks a rectangle held as two corners with borders that belong to it. Constructors and corner
 * setters put each axis in order, while inflate, offset and extend move the sides as they stand,
 * so a rectangle can become reversed and stay so until normalize is called. Reversed results are
 * checked side by side, because an expected Rect built from the same numbers would be put in order
 * by its constructor. Sizes and moved sides clamp to the int range.
 */
#include "geometry/Rect.h"

#include <gtest/gtest.h>

#include <climits>

namespace geometry {
namespace {

TEST(Rect, ConstructorsFromCornersNormaliseEachAxis)
{
    EXPECT_EQ(Rect(5, 7, 0, 0), Rect(0, 0, 5, 7));
    EXPECT_EQ(Rect(Point(5, 0), Point(0, 7)), Rect(0, 0, 5, 7));
    const Rect onlyXReversed(5, 1, 0, 3);
    EXPECT_EQ(onlyXReversed.x1(), 0);
    EXPECT_EQ(onlyXReversed.x2(), 5);
    EXPECT_EQ(onlyXReversed.y1(), 1);
    EXPECT_EQ(onlyXReversed.y2(), 3);

    const Rect empty;
    EXPECT_EQ(empty, Rect(0, 0, 0, 0));
    // A default rectangle is the single point (0, 0); having no extent does not make it invalid.
    EXPECT_TRUE(empty.isPoint());
    EXPECT_TRUE(empty.isValid());
}

TEST(Rect, CornersAndSizes)
{
    const Rect r(1, 2, 11, 7);
    EXPECT_EQ(r.corner1(), Point(1, 2));
    EXPECT_EQ(r.corner2(), Point(11, 7));
    EXPECT_EQ(cornerX2Y1(r), Point(11, 2));
    EXPECT_EQ(cornerX1Y2(r), Point(1, 7));
    EXPECT_EQ(r.width(), 10);
    EXPECT_EQ(r.height(), 5);
    EXPECT_FALSE(r.isPoint());
}

TEST(Rect, CenterTruncatesTowardZero)
{
    // The sums -3 and -5 halve to -1 and -2, where rounding down would give -2 and -3. In the last
    // row the sum of the two sides exceeds INT_MAX, so it must not be formed in an int.
    const struct {
        Rect rect;
        Point expected;
    } rows[] = {
        {Rect(-3, -3, 0, 0), Point(-1, -1)},
        {Rect(1, 1, 2, 2), Point(1, 1)},
        {Rect(0, 0, 5, 7), Point(2, 3)},
        {Rect(-4, 0, -1, 0), Point(-2, 0)},
        {Rect(INT_MAX - 2, INT_MAX - 2, INT_MAX, INT_MAX), Point(INT_MAX - 1, INT_MAX - 1)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.rect);
        EXPECT_EQ(row.rect.center(), row.expected);
    }
}

TEST(Rect, ContainmentAndOverlapIncludeTheBorder)
{
    const Rect r(0, 0, 4, 4);
    for (const Point& p : {Point(0, 0), Point(4, 4), Point(0, 4), Point(4, 0), Point(2, 0),
                           Point(4, 2), Point(2, 2)}) {
        SCOPED_TRACE(::testing::Message() << p);
        EXPECT_TRUE(r.contains(p));
    }
    for (const Point& p : {Point(-1, 0), Point(5, 4), Point(2, 5), Point(2, -1)}) {
        SCOPED_TRACE(::testing::Message() << p);
        EXPECT_FALSE(r.contains(p));
    }

    const struct {
        Rect other;
        bool expected;
    } rows[] = {
        {Rect(4, 0, 8, 4), true},    // shared edge
        {Rect(4, 4, 8, 8), true},    // shared corner
        {Rect(5, 0, 8, 4), false},   // one unit apart
        {Rect(0, -5, 4, -1), false},
        {Rect(1, 1, 2, 2), true},    // inside
        {Rect(-9, -9, 9, 9), true},  // around
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.other);
        EXPECT_EQ(r.intersects(row.other), row.expected);
        // Overlap must not depend on which rectangle is asked, also when one lies wholly inside
        // the other.
        EXPECT_EQ(row.other.intersects(r), row.expected);
    }
}

TEST(Rect, InflateOffsetAndExtendDoNotNormalise)
{
    Rect r(0, 0, 4, 4);
    // Negative amounts pull the sides inward: x1 becomes 0 + 3 = 3 and x2 becomes 4 - 3 = 1, so
    // they have passed each other.
    r.inflate(-3, -3);
    EXPECT_EQ(r.x1(), 3);
    EXPECT_EQ(r.y1(), 3);
    EXPECT_EQ(r.x2(), 1);
    EXPECT_EQ(r.y2(), 1);
    EXPECT_FALSE(r.isValid());
    r.normalize();
    EXPECT_EQ(r, Rect(1, 1, 3, 3));

    Rect moved(0, 0, 2, 2);
    // The second call must act on the same object, so offset has to hand back the rectangle itself
    // and not a copy: x1 goes 0, -5, -4.
    moved.offset(Point(-5, 3)).offset(1, 1);
    EXPECT_EQ(moved, Rect(-4, 4, -2, 6));

    Rect sides(0, 0, 4, 4);
    // The four amounts belong to x1, y1, x2 and y2 in that order, and a positive amount moves its
    // side outward.
    sides.inflate(1, 2, 3, 4);
    EXPECT_EQ(sides, Rect(-1, -2, 7, 8));
}

TEST(Rect, SizesOffsetsAndInflationsBeyondTheIntegerRangeSaturate)
{
    const Rect wide(-2000000000, -2000000000, 2000000000, 2000000000);
    EXPECT_EQ(wide.width(), INT_MAX);
    EXPECT_EQ(wide.height(), INT_MAX);

    Rect moved = wide;
    // Each side clamps on its own, so the size is not kept: x1 reaches 0 exactly, while x2 would
    // be 4000000000 and stops at INT_MAX.
    moved.offset(2000000000, -2000000000);
    EXPECT_EQ(moved.x1(), 0);
    EXPECT_EQ(moved.x2(), INT_MAX);
    EXPECT_EQ(moved.y1(), INT_MIN);
    EXPECT_EQ(moved.y2(), 0);

    Rect grown = wide;
    grown.inflate(INT_MAX, 1000000000);
    EXPECT_EQ(grown, Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));

    Rect shrunk = wide;
    // INT_MIN cannot be negated in an int, so x1 must be worked out in a wider type: -2000000000 +
    // 2147483648 = 147483648.
    shrunk.inflate(INT_MIN, 0, INT_MIN, 0);   // the sides pass each other
    EXPECT_EQ(shrunk.x1(), 147483648);
    EXPECT_EQ(shrunk.x2(), -147483648);
}

TEST(Rect, ExtendMovesAtMostOneSidePerAxis)
{
    Rect r(0, 0, 5, 7);
    r.extend(Point(2, 3));
    EXPECT_EQ(r, Rect(0, 0, 5, 7));
    r.extend(Point(-2, 9));
    EXPECT_EQ(r, Rect(-2, 0, 5, 9));

    Rect byRect(0, 0, 1, 1);
    // Extending by a rectangle can move both sides of an axis: x1 goes to -3 and x2 to 4. On y
    // only y2 moves, as 2 already lies inside.
    byRect.extend(Rect(-3, 2, 4, 6));
    EXPECT_EQ(byRect, Rect(-3, 0, 4, 6));

    // On a non-normalised rectangle only the first matching side moves.
    Rect reversed(0, 0, 4, 4);
    reversed.inflate(-3, -3);  // (3, 3, 1, 1)
    // The value 2 is below x1 = 3 and also above x2 = 1, so both sides would qualify; x1 is tested
    // first.
    reversed.extend(Point(2, 2));
    EXPECT_EQ(reversed.x1(), 2);
    EXPECT_EQ(reversed.x2(), 1);
}

TEST(Rect, SettersNormaliseAgainstTheOldCorners)
{
    Rect r;
    // The new corner is paired with the old corner2 (0, 0) and then put in order, so (5, 7) ends
    // up as corner2.
    r.setCorner1(5, 7);
    EXPECT_EQ(r, Rect(0, 0, 5, 7));
    r.setCorner2(5, 7);
    EXPECT_EQ(r, Rect(0, 0, 5, 7));

    Rect negative;
    // Setting both corners to one point in turn does not shrink the rectangle to that point. The
    // first call gives (-5, 0, 0, 7), because y = 7 is swapped with the old 0; the second replaces
    // x2 and leaves y1 at 0.
    negative.setCorner1(Point(-5, 7)).setCorner2(Point(-5, 7));
    EXPECT_EQ(negative.x1(), -5);
    EXPECT_EQ(negative.y1(), 0);
    EXPECT_EQ(negative.x2(), -5);
    EXPECT_EQ(negative.y2(), 7);

    Rect set;
    set.set(Point(9, 1), Point(2, 8));
    EXPECT_EQ(set, Rect(2, 1, 9, 8));
}

TEST(Rect, CopyAndAssignmentKeepANonNormalisedRect)
{
    Rect r(0, 0, 4, 4);
    r.inflate(-3, -3);
    // A copy must take the sides verbatim; passing them through the corner constructor would turn
    // (3, 3, 1, 1) into (1, 1, 3, 3).
    const Rect copy(r);
    Rect assigned;
    assigned = r;
    assigned = assigned;
    EXPECT_EQ(copy.x1(), 3);
    EXPECT_EQ(assigned.x1(), 3);
    EXPECT_FALSE(copy.isValid());
    EXPECT_FALSE(assigned.isValid());
}

}  // namespace
}  // namespace geometry
