/*
 * Checks a pair of connection points, which answers mostly from its two members: location, name,
 * data records, connections and whether it is unused. Its net index is its own. The tests change
 * members after the pair is built and expect the answers to follow.
 */
#include "swapengine/model/CPairConnectionPoint.h"

#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPoint.h"

#include <gtest/gtest.h>

#include <vector>

namespace dtwst2 {
namespace data {
namespace {

using geometry::Point;

TEST(CPairConnectionPoint, LiesAtTheCentreOfItsMembersBox)
{
    struct Row {
        Point first;
        Point second;
        Point centre;
    };
    // Each coordinate is the sum of both members' values halved toward zero. In the first row x is
    // -3 / 2 = -1 and y is 7 / 2 = 3. The second row swaps the members and gives the same centre.
    const Row rows[] = {
        {Point(-3, 5), Point(0, 2), Point(-1, 3)},
        {Point(0, 2), Point(-3, 5), Point(-1, 3)},
        {Point(1, 1), Point(4, 6), Point(2, 3)},
        {Point(-4, -4), Point(-4, -4), Point(-4, -4)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.first << " " << row.second);
        CConnectionPoint first("F", row.first, -1);
        CConnectionPoint second("S", row.second, -1);
        const CPairConnectionPoint pair(&first, &second, -1);
        EXPECT_EQ(pair.getLocation(), row.centre);
    }
}

TEST(CPairConnectionPoint, FollowsItsMembersWhenTheyMove)
{
    CConnectionPoint first("F", Point(0, 0), -1);
    CConnectionPoint second("S", Point(2, 2), -1);
    const CPairConnectionPoint pair(&first, &second, -1);
    second.getData().location = Point(4, 6);
    EXPECT_EQ(pair.getLocation(), Point(2, 3));
}

// The name comes from the first member even when the second alone was given one. The net index 7
// belongs to the pair and differs from both members' indices. Records are compared by address, so
// they must be the members' own and not copies.
TEST(CPairConnectionPoint, AnswersItsFirstMembersNameAndBothRecords)
{
    CConnectionPoint first(Point(0, 0));
    CConnectionPoint second("S", Point(1, 0), 4);
    const CPairConnectionPoint pair(&first, &second, 7);
    EXPECT_EQ(pair.getName(), "");
    EXPECT_EQ(pair.getNetIndex(), 7);

    const PointDataListPtr records(new PointDataList);
    pair.collectPointData(records);
    EXPECT_EQ(std::vector<const SConPointData*>(records->begin(), records->end()),
              (std::vector<const SConPointData*>{&first.getData(), &second.getData()}));
}

TEST(CPairConnectionPoint, KeepsNoConnectionsOfItsOwn)
{
    CConnectionPoint first("F", Point(0, 0), -1);
    CConnectionPoint second("S", Point(1, 0), -1);
    CConnectionPoint far("X", Point(5, 5), -1);
    CPairConnectionPoint pair(&first, &second, -1);
    // The pair is an end of this connection but does not list it, while far does, which makes
    // three entries there. The pair lists its first member's connections before its second's,
    // although fromSecond was made earlier.
    CConnection toPair(&far, &pair);
    CConnection fromSecond(&second, &far);
    CConnection fromFirst(&first, &far);

    const ConnectionListPtr connections = pair.getConnections();
    EXPECT_EQ(std::vector<CConnection*>(connections->begin(), connections->end()),
              (std::vector<CConnection*>{&fromFirst, &fromSecond}));
    EXPECT_EQ(pair.getFirstConnection(), &fromFirst);
    EXPECT_EQ(far.getConnections()->size(), 3u);
}

TEST(CPairConnectionPoint, IsUnusedExactlyWhenBothMembersAre)
{
    CConnectionPoint first("F", Point(0, 0), -1);
    CConnectionPoint second("S", Point(1, 0), -1);
    // The pair's own index of 3 does not make it used. What counts is a net index or a connection
    // on either member: index 0 on the second is enough, and so is a loop on the first.
    CPairConnectionPoint pair(&first, &second, 3);
    EXPECT_TRUE(pair.isUnused());
    pair.setNetIndex(-1);
    second.getData().netIndex = 0;
    EXPECT_FALSE(pair.isUnused());
    second.getData().netIndex = -1;
    CConnection loop(&first, &first);
    EXPECT_FALSE(pair.isUnused());
}

}  // namespace
}  // namespace data
}  // namespace dtwst2
