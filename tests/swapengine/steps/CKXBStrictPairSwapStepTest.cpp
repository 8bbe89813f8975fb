/*
 * Tests the exchange of two pairs, in which first members trade places with each other and so do
 * second members. Changes are reported under the nets of the members rather than those of the
 * pairs.
 */
#include "swapengine/steps/CKXBStrictPairSwapStep.h"

#include "tests/swapengine/steps/StepTestModel.h"

#include <gtest/gtest.h>

namespace dtwst2 {
namespace clientCommunication {
namespace {

TEST(CKXBStrictPairSwapStep, ReportsTheMembersOwnNets)
{
    testModels::TwoPairsModel pairs;
    CKXBStrictPairSwapStep step(pairs.pairA, pairs.pairB);
    std::vector<NetChange> changes;
    step.getChanges(changes, false);
    const std::vector<NetChange> all = {
        {"a1", {"B1", "A1"}}, {"b1", {"A1", "B1"}}, {"a2", {"B2", "A2"}}, {"b2", {"A2", "B2"}}};
    EXPECT_EQ(changes, all);

    changes.clear();
    step.getChanges(changes, true);
    // Of each member exchange just the record for pair A's net remains; those for b1 and b2 drop
    // out.
    const std::vector<NetChange> firstOnly = {{"a1", {"B1", "A1"}}, {"a2", {"B2", "A2"}}};
    EXPECT_EQ(changes, firstOnly);
    EXPECT_EQ(step.toString(), "CStrictPairSwapStep: UN_PROCESSED S1: PA A1 A2 S2: PB B1 B2\n");
}

TEST(CKXBStrictPairSwapStep, ApplyThenUndoRestores)
{
    testModels::TwoPairsModel pairs;
    const testModels::SModelState before = pairs.model.state();
    CKXBStrictPairSwapStep step(pairs.pairA, pairs.pairB);
    step.apply();
    // Without this check an apply() that did nothing would pass the test.
    EXPECT_FALSE(pairs.model.state() == before);
    step.undo();
    EXPECT_TRUE(pairs.model.state() == before);
}

}  // namespace
}  // namespace clientCommunication
}  // namespace dtwst2
