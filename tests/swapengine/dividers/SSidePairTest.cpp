/*
 * Checks that SSidePair counts, removes and clears entries across both of its point lists.
 */
#include "swapengine/dividers/SSidePair.h"

#include <gtest/gtest.h>

namespace {

using dtwst2::data::CConnectionPointBase;
using dtwst2::data::PointList;
using dtwst2::data::PointListPtr;
using dtwst2::dividers::SSidePair;

// The sides only hold the pointers; these stand for points that are never touched.
CConnectionPointBase* const a = reinterpret_cast<CConnectionPointBase*>(0x10);
CConnectionPointBase* const b = reinterpret_cast<CConnectionPointBase*>(0x20);

TEST(SSidePair, RemovesEveryEntryOfAPointFromBothSides)
{
    SSidePair sides(PointListPtr(new PointList{a, b, a}), PointListPtr(new PointList{a}));
    EXPECT_EQ(sides.size(), 4u);

    // One call takes out both entries of a in the lower list and the one in the upper, so the size
    // falls from 4 to 1.
    sides.remove(a);

    EXPECT_EQ(*sides.lower, PointList{b});
    EXPECT_TRUE(sides.upper->empty());
    EXPECT_EQ(sides.size(), 1u);
}

TEST(SSidePair, ClearKeepsTheListObjects)
{
    SSidePair sides;
    PointListPtr lower = sides.lower;
    lower->push_back(a);
    sides.upper->push_back(b);

    sides.clear();

    EXPECT_EQ(sides.lower, lower);
    EXPECT_EQ(sides.size(), 0u);
    // Each default pair makes lists of its own; shared ones would mix the points of different
    // pairs.
    EXPECT_NE(SSidePair().lower, SSidePair().lower);
}

}  // namespace
