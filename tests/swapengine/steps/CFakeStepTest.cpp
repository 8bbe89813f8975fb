/*
 * Pins down the step that does nothing, which other steps return as their counterpart when no real
 * one exists. Callers can use it like a real step: queries give neutral values, list operations
 * leave their argument alone, and the checker it hands out offers no partner.
 */
#include "swapengine/steps/CFakeStep.h"

#include <gtest/gtest.h>

namespace dtwst2 {
namespace fakeObjects {
namespace {

using clientCommunication::NetChange;

TEST(CFakeStep, IsNeverRealAndDescribesNothing)
{
    CFakeStep step;
    EXPECT_FALSE(step.isReal());
    EXPECT_FALSE(step.isValid());
    EXPECT_EQ(step.getComponent(), nullptr);
    EXPECT_EQ(step.toString(), "Fake");
    EXPECT_EQ(step.getGain().getLength(), 0.0);
    EXPECT_EQ(step.getGain().getCrossings(), 0);
}

TEST(CFakeStep, LeavesTheCallersChangesAsTheyWere)
{
    CFakeStep step;
    std::vector<NetChange> changes(1, NetChange("CLK", {"A1", "A2"}));
    // Neither value of the flag may add a record or clear what the caller has gathered.
    step.getChanges(changes, false);
    step.getChanges(changes, true);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, "CLK");
}

TEST(CFakeStep, RemovesNothingFromAList)
{
    CFakeStep step;
    data::PointListPtr points(new data::PointList(2, nullptr));
    step.removeOwnPoints(points);
    EXPECT_EQ(points->size(), 2u);
    // A null list pointer must be accepted too.
    step.removeOwnPoints(data::PointListPtr());
}

TEST(CFakeStep, HandsOutANewRefusingCheckerEachTime)
{
    CFakeStep step;
    boost::shared_ptr<clientCommunication::ISwapChecker> first = step.getSwapChecker();
    boost::shared_ptr<clientCommunication::ISwapChecker> second = step.getSwapChecker();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    // The checkers are separate objects, yet both return a reference to the same empty container,
    // hence the comparison of addresses.
    EXPECT_EQ(&first->getPartnerCandidates(nullptr), &second->getPartnerCandidates(nullptr));
    EXPECT_TRUE(first->getPartnerCandidates(nullptr).empty());
}

TEST(CFakeStep, ItsCounterpartIsAnotherFakeStep)
{
    CFakeStep step;
    clientCommunication::StepPtr counterpart = step.getCounterpartStep();
    ASSERT_TRUE(counterpart);
    // A fresh object, not the step itself.
    EXPECT_NE(counterpart.get(), &step);
    EXPECT_FALSE(counterpart->isReal());
    EXPECT_EQ(counterpart->toString(), "Fake");
}

TEST(CFakeStep, KeepsTheHostsTag)
{
    CFakeStep step;
    step.setTag(-17);
    EXPECT_EQ(step.getTag(), -17);
}

}  // namespace
}  // namespace fakeObjects
}  // namespace dtwst2
