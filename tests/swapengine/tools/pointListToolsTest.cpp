/*
 * Checks the helpers that work on lists of points: collecting connections and their ends, sorting
 * by distance, and finding the nearest, the two nearest or a central point. The fixture makes
 * points and connections and keeps them alive, while the tests pass lists of plain pointers and
 * compare the answers by address. That makes ties visible, since two points at the same distance
 * are still told apart. Much of the file pins down ties, empty lists and coordinates near the ends
 * of the int range, where a simpler implementation would give other answers.
 */
#include "swapengine/tools/pointListTools.h"

#include "swapengine/model/CComponent.h"
#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

namespace dtwst2 {
namespace tools {
namespace {

using data::CConnection;
using data::CConnectionPoint;
using data::CConnectionPointBase;
using data::ConnectionList;
using data::ConnectionListPtr;
using data::PointList;
using data::PointListPtr;
using geometry::Point;

// Owns the points and connections that a test makes.
class PointListToolsTest : public ::testing::Test {
protected:
    // The point stays at its address when the vector grows, so tests may hold the returned pointer
    // until the fixture goes.
    CConnectionPoint* pointAt(const Point& location)
    {
        points.emplace_back(new CConnectionPoint(location));
        return points.back().get();
    }

    CConnection* connect(CConnectionPointBase* first, CConnectionPointBase* second)
    {
        connections.emplace_back(new CConnection(first, second));
        return connections.back().get();
    }

    static PointListPtr listOf(std::initializer_list<CConnectionPointBase*> entries)
    {
        return PointListPtr(new PointList(entries));
    }

    static std::vector<CConnectionPointBase*> entriesOf(const PointListPtr& list)
    {
        return std::vector<CConnectionPointBase*>(list->begin(), list->end());
    }

    static std::vector<CConnection*> entriesOf(const ConnectionListPtr& list)
    {
        return std::vector<CConnection*>(list->begin(), list->end());
    }

    // Members are destroyed in reverse order, so pairs and connections go before the points they
    // refer to.
    std::vector<std::unique_ptr<CConnectionPoint>> points;
    std::vector<std::unique_ptr<CConnection>> connections;
    std::vector<std::unique_ptr<data::CPairConnectionPoint>> pairs;
};

TEST_F(PointListToolsTest, EmptyInputsShareOneListPerOperation)
{
    const ConnectionListPtr first = getFirstConnections(listOf({}));
    EXPECT_TRUE(first->empty());
    // Equality of shared pointers means the very same list, not just another empty one. A caller
    // that added to such a result would change what later callers with empty input get.
    EXPECT_EQ(getFirstConnections(listOf({})), first);
    const ConnectionListPtr all = getAllConnections(listOf({}));
    EXPECT_TRUE(all->empty());
    EXPECT_EQ(getAllConnections(listOf({})), all);
    EXPECT_NE(all, first);

    CConnectionPoint* a = pointAt(Point(0, 0));
    // Input with entries gets a list of its own, even though the one entry here is null.
    EXPECT_NE(getFirstConnections(listOf({a})), first);
}

TEST_F(PointListToolsTest, FirstConnectionsLeaveNullForUnconnectedPoints)
{
    CConnectionPoint* a = pointAt(Point(0, 0));
    CConnectionPoint* b = pointAt(Point(1, 0));
    CConnectionPoint* x = pointAt(Point(5, 0));
    CConnection* ax = connect(a, x);
    connect(a, b);
    // One slot per input point: a's first connection is ax because it was made before the one to
    // b, and x answers with ax again, so repeats are kept.
    EXPECT_EQ(entriesOf(getFirstConnections(listOf({a, b, x}))),
              (std::vector<CConnection*>{ax, b->getFirstConnection(), ax}));
    CConnectionPoint* lone = pointAt(Point(9, 9));
    // The null holds the place of the unconnected point, so results can be matched to the input by
    // position. Callers have to expect it.
    EXPECT_EQ(entriesOf(getFirstConnections(listOf({a, lone}))),
              (std::vector<CConnection*>{ax, nullptr}));
}

TEST_F(PointListToolsTest, AllConnectionsListAJoiningConnectionTwice)
{
    CConnectionPoint* a = pointAt(Point(0, 0));
    CConnectionPoint* b = pointAt(Point(1, 0));
    CConnectionPoint* c = pointAt(Point(2, 0));
    CConnectionPoint* d = pointAt(Point(3, 0));
    CConnection* ab = connect(a, b);
    CConnection* cd = connect(c, d);
    CConnection* dc = connect(d, c);
    EXPECT_EQ(entriesOf(getAllConnections(listOf({a, b}))), (std::vector<CConnection*>{ab, ab}));

    pairs.emplace_back(new data::CPairConnectionPoint(d, c, -1));
    // A pair stands for its members in their order: d gives cd and dc, c gives the same two again,
    // and then a adds ab. Connections come in the order they were made, whichever end the point is
    // at.
    EXPECT_EQ(entriesOf(getAllConnections(listOf({pairs.back().get(), a}))),
              (std::vector<CConnection*>{cd, dc, cd, dc, ab}));
}

TEST_F(PointListToolsTest, DistinctEndsKeepFirstAppearanceAndSkipNulls)
{
    CConnectionPoint* a = pointAt(Point(0, 0));
    CConnectionPoint* b = pointAt(Point(1, 0));
    CConnectionPoint* x = pointAt(Point(0, 5));
    CConnectionPoint* y = pointAt(Point(1, 5));
    const ConnectionListPtr connections(
        new ConnectionList{connect(a, x), nullptr, connect(b, x), connect(a, y)});
    // The first ends are a, b and a again, so a is listed once, at its first place. The second
    // ends x, x and y shrink to x and y in the same way.
    EXPECT_EQ(entriesOf(getDistinctFirstEnds(connections)),
              (std::vector<CConnectionPointBase*>{a, b}));
    EXPECT_EQ(entriesOf(getDistinctSecondEnds(connections)),
              (std::vector<CConnectionPointBase*>{x, y}));

    const ConnectionListPtr empty(new ConnectionList);
    const PointListPtr firstEnds = getDistinctFirstEnds(empty);
    EXPECT_TRUE(firstEnds->empty());
    // Here empty input gives a new list on each call, unlike the connection getters above.
    EXPECT_NE(getDistinctFirstEnds(empty), firstEnds);
    EXPECT_TRUE(getDistinctSecondEnds(empty)->empty());
}

TEST_F(PointListToolsTest, CloserMeansStrictlyCloser)
{
    CConnectionPoint* reference = pointAt(Point(0, 0));
    CConnectionPoint* near = pointAt(Point(3, 0));
    CConnectionPoint* far = pointAt(Point(0, 5));
    CConnectionPoint* alsoNear = pointAt(Point(0, -3));
    EXPECT_TRUE(isCloserTo(near, far, reference));
    EXPECT_FALSE(isCloserTo(far, near, reference));
    // Both points are 3 away, so neither is closer. A sort that uses this as its comparison needs
    // false in both directions for ties.
    EXPECT_FALSE(isCloserTo(near, alsoNear, reference));
    EXPECT_FALSE(isCloserTo(alsoNear, near, reference));
}

TEST_F(PointListToolsTest, DistanceSortsKeepTiesInOrder)
{
    CConnectionPoint* reference = pointAt(Point(0, 0));
    CConnectionPoint* five = pointAt(Point(3, 4));
    CConnectionPoint* three = pointAt(Point(0, 3));
    CConnectionPoint* alsoFive = pointAt(Point(-5, 0));
    CConnectionPoint* one = pointAt(Point(1, 1));
    PointList points = {five, three, alsoFive, one};
    sortNearestFirst(points, reference);
    EXPECT_EQ(std::vector<CConnectionPointBase*>(points.begin(), points.end()),
              (std::vector<CConnectionPointBase*>{one, three, five, alsoFive}));
    points = {five, three, alsoFive, one};
    sortFarthestFirst(points, reference);
    // Not the nearest-first result reversed: five and alsoFive, both 5 away, keep their input
    // order in both sorts.
    EXPECT_EQ(std::vector<CConnectionPointBase*>(points.begin(), points.end()),
              (std::vector<CConnectionPointBase*>{five, alsoFive, three, one}));
    PointList none;
    sortNearestFirst(none, reference);
    EXPECT_TRUE(none.empty());
}

TEST_F(PointListToolsTest, DistanceSortsMatchTheStableListSortByCloseness)
{
    // Many ties: points on a small grid, some repeated, against an off-grid reference; and
    // points at distances of every size up to a billion, so that keys differ in every byte.
    CConnectionPoint* reference = pointAt(Point(2, 1));
    PointList original;
    for (int i = 0; i < 200; ++i) {
        // The two remainders run through all 20 places of a 5 by 4 grid, so 200 points put ten on
        // each place.
        original.push_back(pointAt(Point((i * 7) % 5, (i * 3) % 4)));
        if (i % 11 == 0) {
            // The same pointer is added again, 19 times in all, so the sorts also meet repeated
            // entries.
            original.push_back(original.front());
        }
    }
    // The counter is long long because the last step takes it to 10000000000, beyond a 32-bit int.
    // The coordinates themselves stay within a billion and fit.
    for (long long scale = 1; scale <= 1000000000; scale *= 10) {
        for (int i = 0; i < 5; ++i) {
            original.push_back(pointAt(Point(static_cast<int>(scale / (i + 1)),
                                             static_cast<int>(-scale / (5 - i)))));
        }
    }
    PointList expected = original;
    // std::list::sort is stable, so it gives the one right order, ties included, to hold the
    // faster-looking cases against: equal lists here mean the same pointers in the same places.
    expected.sort([reference](CConnectionPointBase* a, CConnectionPointBase* b) {
        return isCloserTo(a, b, reference);
    });
    PointList nearestFirst = original;
    sortNearestFirst(nearestFirst, reference);
    EXPECT_EQ(nearestFirst, expected);

    expected = original;
    expected.sort([reference](CConnectionPointBase* a, CConnectionPointBase* b) {
        // Swapping the arguments turns the order around but still leaves ties as they were, which
        // reversing the sorted list would not.
        return isCloserTo(b, a, reference);
    });
    PointList farthestFirst = original;
    sortFarthestFirst(farthestFirst, reference);
    EXPECT_EQ(farthestFirst, expected);
}

TEST_F(PointListToolsTest, TwoNearestPreferEarlierEntriesOnTies)
{
    CConnectionPoint* reference = pointAt(Point(0, 0));
    struct Row {
        std::vector<int> distances;
        std::vector<int> answer;  // indices into the distances
    };
    // A single candidate fills both places, hence {0, 0} for {7}. In {9, 4, 6, 2} the nearest is 2
    // at index 3, then 4 at index 1; in {4, 4, 4} the first two entries win.
    const Row rows[] = {
        {{3, 5}, {0, 1}},
        {{5, 3}, {1, 0}},
        {{3, 3}, {0, 1}},
        {{7}, {0, 0}},
        {{9, 4, 6, 2}, {3, 1}},
        {{2, 8, 8, 5}, {0, 3}},
        {{4, 4, 4}, {0, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.distances));
        PointListPtr candidates(new PointList);
        std::vector<CConnectionPointBase*> made;
        for (int d : row.distances) {
            made.push_back(pointAt(Point(d, 0)));
            candidates->push_back(made.back());
        }
        std::vector<CConnectionPointBase*> expected;
        for (int index : row.answer) {
            expected.push_back(made[index]);
        }
        EXPECT_EQ(entriesOf(findTwoNearest(candidates, reference)), expected);
    }
    EXPECT_TRUE(findTwoNearest(listOf({}), reference)->empty());
}

TEST_F(PointListToolsTest, TwoNearestOnAComponentPassOverThePointsOfOthers)
{
    CConnectionPoint* reference = pointAt(Point(0, 0));
    data::CComponent own("U1", nullptr);
    data::CComponent other("U2", nullptr);
    struct Row {
        std::vector<int> distances;  // of points on own, negated for points on other
        std::vector<int> answer;     // indices into the distances
    };
    // In {-1, 5, -2, 3} the points at 1 and 2 are nearer but belong to other, so 3 and then 5 are
    // the answer. One point left on own is given twice, and none gives an empty list.
    const Row rows[] = {
        {{-1, 5, -2, 3}, {3, 1}},
        {{-1, 4}, {1, 1}},
        {{-1, -2}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.distances));
        PointListPtr candidates(new PointList);
        std::vector<CConnectionPointBase*> made;
        for (int d : row.distances) {
            made.push_back(pointAt(Point(d < 0 ? -d : d, 0)));
            made.back()->setComponent(d < 0 ? &other : &own);
            candidates->push_back(made.back());
        }
        std::vector<CConnectionPointBase*> expected;
        for (int index : row.answer) {
            expected.push_back(made[index]);
        }
        EXPECT_EQ(entriesOf(findTwoNearestOnComponent(candidates, reference, &own)), expected);
        // The search must leave the caller's list as it was, foreign points included.
        EXPECT_EQ(entriesOf(candidates), made);
    }
}

TEST_F(PointListToolsTest, FindersAnswerTheSimplePointNearestTheirCentre)
{
    CConnectionPoint* origin = pointAt(Point(0, 0));
    CConnectionPoint* right = pointAt(Point(3, 0));
    CConnectionPoint* up = pointAt(Point(0, 3));
    // The mean of the three is (1, 1), about 1.41 from origin and 2.24 from the other two, so the
    // order of the list does not matter.
    EXPECT_EQ(findNearestToCenterMass(listOf({origin, right, up})), origin);
    EXPECT_EQ(findNearestToCenterMass(listOf({right, up, origin})), origin);

    CConnectionPoint* left = pointAt(Point(-3, 0));
    // The exact mean is -1.5, as far from left as from origin, and left is listed first. Origin
    // wins because the centre is taken as -1, the value that integer division gives.
    EXPECT_EQ(findNearestToCenterMass(listOf({left, origin})), origin);

    CConnectionPoint* low = pointAt(Point(10, 10));
    CConnectionPoint* high = pointAt(Point(20, 30));
    // The centre (15, 20) is equally far from both points, so the earlier entry is the answer, as
    // the swapped list confirms.
    EXPECT_EQ(findMiddlePoint(listOf({low, high})), low);
    EXPECT_EQ(findMiddlePoint(listOf({high, low})), high);

    EXPECT_EQ(findNearestToCenterMass(listOf({})), nullptr);
    EXPECT_EQ(findMiddlePoint(listOf({})), nullptr);
}

TEST_F(PointListToolsTest, CentreOfMassOfFarPointsIsTheirTrueMean)
{
    // Each list's coordinates add up past the 32-bit range; a sum that wrapped around would put
    // the centre far from the points and pick one of them at an end.
    struct Row {
        const char* what;
        std::vector<Point> locations;
        std::size_t nearest;
    };
    // In the first row the sum is 3300000000 and the mean 1100000000, the middle point. Wrapped to
    // 32 bits, the sum would be -994967296 and the centre -331655765, which would pick index 0. In
    // the last row the mean is -715827883, nearer to the two equal points at INT_MIN, of which the
    // first wins.
    const Row rows[] = {
        {"x past 2^31", {Point(1000000000, 0), Point(1100000000, 0), Point(1200000000, 0)}, 1},
        {"y past -2^31", {Point(0, -1200000000), Point(0, -1100000000), Point(0, -1000000000)}, 1},
        {"range ends", {Point(INT_MAX, INT_MAX), Point(INT_MIN, INT_MIN), Point(INT_MIN, INT_MIN)},
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PointListPtr list(new PointList);
        std::vector<CConnectionPointBase*> made;
        for (const Point& location : row.locations) {
            made.push_back(pointAt(location));
            list->push_back(made.back());
        }
        EXPECT_EQ(findNearestToCenterMass(list), made[row.nearest]);
    }
}

TEST_F(PointListToolsTest, FindersAndTwoNearestAnswerPointsAsFarAsTheLargestDistance)
{
    // Opposite corners of the range: every distance between them and to their centre (0, 0)
    // saturates at INT_MAX.
    CConnectionPoint* low = pointAt(Point(INT_MIN, INT_MIN));
    CConnectionPoint* high = pointAt(Point(INT_MAX, INT_MAX));
    CConnectionPoint* lowRight = pointAt(Point(INT_MAX, INT_MIN));
    // A search that starts from INT_MAX as its best distance and takes only smaller ones would
    // find nothing here. The first entry has to be answered even at that distance.
    EXPECT_EQ(findNearestToCenterMass(listOf({low, high})), low);
    EXPECT_EQ(findNearestToCenterMass(listOf({high, low})), high);
    EXPECT_EQ(findMiddlePoint(listOf({low, high})), low);
    EXPECT_EQ(findMiddlePoint(listOf({high, low})), high);

    const std::vector<CConnectionPointBase*> firstTwo = {high, lowRight};
    // lowRight is really nearer to low than high is, but both distances saturate at INT_MAX and
    // count as a tie, so list order decides.
    EXPECT_EQ(entriesOf(findTwoNearest(listOf({high, lowRight}), low)), firstTwo);
}

TEST_F(PointListToolsTest, FindersLookThroughPairsAtTheirMembers)
{
    CConnectionPoint* left = pointAt(Point(-4, 0));
    CConnectionPoint* right = pointAt(Point(4, 0));
    CConnectionPoint* centre = pointAt(Point(1, 0));
    pairs.emplace_back(new data::CPairConnectionPoint(left, centre, -1));
    data::CPairConnectionPoint* pair = pairs.back().get();
    // The members and right lie at -4, 1 and 4 with a mean near 0, so the point at 1 is nearest.
    // The answer is a member, never the pair point itself.
    EXPECT_EQ(findNearestToCenterMass(listOf({pair, right})), centre);
    EXPECT_EQ(findMiddlePoint(listOf({pair, right})), centre);
    // Halfway between -4 and 1 is -1.5, taken as -1: centre is 2 away and left 3. With the exact
    // value they would tie and left, the first member, would win.
    EXPECT_EQ(findMiddlePoint(listOf({pair})), centre);

    // Centre (-1, 0) lies 3 from both members: the first member wins.
    CConnectionPoint* tied = pointAt(Point(2, 0));
    pairs.emplace_back(new data::CPairConnectionPoint(left, tied, -1));
    EXPECT_EQ(findMiddlePoint(listOf({pairs.back().get()})), left);
    pairs.emplace_back(new data::CPairConnectionPoint(tied, left, -1));
    EXPECT_EQ(findMiddlePoint(listOf({pairs.back().get()})), tied);
}

TEST_F(PointListToolsTest, AllComplexOnlyForPairPoints)
{
    CConnectionPoint* a = pointAt(Point(0, 0));
    CConnectionPoint* b = pointAt(Point(1, 0));
    pairs.emplace_back(new data::CPairConnectionPoint(a, b, -1));
    // An empty list counts as all complex, so a true answer does not promise that there is an
    // entry to work with.
    EXPECT_TRUE(isAllComplex(listOf({})));
    EXPECT_TRUE(isAllComplex(listOf({pairs.back().get()})));
    EXPECT_FALSE(isAllComplex(listOf({a})));
    EXPECT_FALSE(isAllComplex(listOf({pairs.back().get(), a})));
}

}  // namespace
}  // namespace tools
}  // namespace dtwst2
