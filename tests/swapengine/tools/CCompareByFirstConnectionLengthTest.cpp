/*
 * Checks the ordering that puts points with longer first connections ahead and unconnected points
 * last, through direct calls and through a stable list sort.
 */
#include "swapengine/tools/CCompareByFirstConnectionLength.h"

#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPoint.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

namespace dtwst2 {
namespace tools {
namespace {

using data::CConnection;
using data::CConnectionPoint;
using data::CConnectionPointBase;
using geometry::Point;

TEST(CCompareByFirstConnectionLength, OrdersByDecreasingFirstLengthKeepingTies)
{
    CConnectionPoint unusedA("UA", Point(0, 0), -1);
    CConnectionPoint unusedB("UB", Point(0, 0), -1);
    CConnectionPoint five("F", Point(0, 0), 1);
    CConnectionPoint two("T", Point(0, 0), 1);
    CConnectionPoint otherTwo("O", Point(0, 0), 1);
    CConnectionPoint far1("X1", Point(3, 4), -1);
    CConnectionPoint far2("X2", Point(0, 2), -1);
    CConnectionPoint far3("X3", Point(2, 0), -1);
    CConnection fiveLong(&five, &far1);
    CConnection twoLong(&two, &far2);
    // A second connection of two, 5 long. If it counted, two would tie with five and, being listed
    // earlier, come out ahead of it.
    CConnection laterLonger(&two, &far1);
    CConnection otherTwoLong(&far3, &otherTwo);

    const CCompareByFirstConnectionLength before;
    EXPECT_TRUE(before(&five, &unusedA));
    EXPECT_FALSE(before(&unusedA, &five));
    // Equivalent points must compare false both ways, as a strict weak ordering demands.
    // std::list::sort then keeps their order, so two stays before otherTwo and unusedA before
    // unusedB.
    EXPECT_FALSE(before(&unusedA, &unusedB));
    EXPECT_FALSE(before(&two, &otherTwo));

    std::list<CConnectionPointBase*> points{&unusedA, &two, &unusedB, &five, &otherTwo};
    points.sort(before);
    EXPECT_EQ(std::vector<CConnectionPointBase*>(points.begin(), points.end()),
              (std::vector<CConnectionPointBase*>{&five, &two, &otherTwo, &unusedA, &unusedB}));
}

}  // namespace
}  // namespace tools
}  // namespace dtwst2
