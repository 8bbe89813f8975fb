#include "swapengine/fakes/CFakeSwapChecker.h"

#include "swapengine/steps/CFakeStep.h"

#include <gtest/gtest.h>

namespace dtwst2 {
namespace fakeObjects {
namespace {

TEST(CFakeSwapChecker, RefusesEveryStepAndEveryPoint)
{
    CFakeSwapChecker checker;
    boost::shared_ptr<clientCommunication::IStep> step(new CFakeStep);
    EXPECT_FALSE(checker.isStepAllowed(step));
    EXPECT_FALSE(checker.isPointUsable(nullptr));
    checker.notifyStepApplied(step);
    checker.notifyStepUndone(step);
    checker.spareNotification(3);
}

TEST(CFakeSwapChecker, AllCheckersShareOneEmptyCandidateMap)
{
    CFakeSwapChecker first;
    CFakeSwapChecker second;
    EXPECT_TRUE(first.getPartnerCandidates(nullptr).empty());
    EXPECT_EQ(&first.getPartnerCandidates(nullptr), &second.getPartnerCandidates(nullptr));
}

}  // namespace
}  // namespace fakeObjects
}  // namespace dtwst2
