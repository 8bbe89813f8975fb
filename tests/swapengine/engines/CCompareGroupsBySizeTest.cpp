/*
 * Checks that the comparison orders swap groups by their number of points, larger first.
 */
#include "swapengine/engines/CCompareGroupsBySize.h"

#include <gtest/gtest.h>

namespace {

using dtwst2::SSwapGroup;
using dtwst2::data::PointList;
using dtwst2::data::PointListPtr;

TEST(CCompareGroupsBySize, PutsLargerGroupsFirst)
{
    dtwst2::data::CConnectionPointBase* point = nullptr;
    SSwapGroup one(PointListPtr(new PointList{point}), false);
    SSwapGroup two(PointListPtr(new PointList{point, point}), false);
    dtwst2::CCompareGroupsBySize larger;

    EXPECT_TRUE(larger(two, one));
    EXPECT_FALSE(larger(one, two));
    // Equal sizes must answer false, as std::sort needs a strict ordering.
    EXPECT_FALSE(larger(one, one));
}

}  // namespace
