/*
 * Checks that a default gain is zero and that += adds in place, returns the same object and lets a
 * loss make the total negative: 3.0 - 4.5 = -1.5.
 */
#include "swapengine/steps/SGain.h"

#include <gtest/gtest.h>

namespace dtwst2 {
namespace clientCommunication {
namespace {

TEST(SGain, StartsAtZero)
{
    const SGain gain;
    EXPECT_EQ(gain.getLength(), 0.0);
    EXPECT_EQ(gain.getCrossings(), 0);
}

TEST(SGain, AccumulatesLengthsIncludingLosses)
{
    SGain gain(3.0, 0);
    SGain& result = (gain += SGain(-4.5, 0));
    EXPECT_EQ(&result, &gain);
    EXPECT_EQ(gain.getLength(), -1.5);
    EXPECT_EQ(gain.getCrossings(), 0);
}

}  // namespace
}  // namespace clientCommunication
}  // namespace dtwst2
