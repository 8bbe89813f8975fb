/*
 * Checks a step that swaps two whole pairs: the text and net changes it reports, its effect on
 * nets and wires, its gain and the points it strikes from a list. The tests make a step from pair
 * A and pair B of a small model and read the results back from the step or the model. Reports
 * follow what the pairs hold when asked, so a step reads differently after apply().
 */
#include "swapengine/steps/CStrictPairSwapStep.h"

#include "tests/swapengine/steps/StepTestModel.h"

#include <gtest/gtest.h>

namespace dtwst2 {
namespace clientCommunication {
namespace {

struct TextCase {
    const char* what;
    const char* netB;
    const char* nameA1;
    bool applied;
    bool firstOnly;
    const char* text;
    // Expected entries in order, each a net, the point it goes to and the point it comes from:
    // {"PA", {"B1", "A1"}} takes PA from A1 to B1. The net that pair A holds at the moment comes
    // first.
    std::vector<NetChange> changes;
};

TEST(CStrictPairSwapStep, TextAndChanges)
{
    // A missing net or name costs a net both of its entries: with A1 unnamed, the PB change for A2
    // is left out along with the one for A1.
    const TextCase cases[] = {
        {"new step", "PB", "A1", false, false,
         "CStrictPairSwapStep: UN_PROCESSED S1: PA A1 A2 S2: PB B1 B2\n",
         {{"PA", {"B1", "A1"}}, {"PA", {"B2", "A2"}}, {"PB", {"A1", "B1"}}, {"PB", {"A2", "B2"}}}},
        {"new step, first only", "PB", "A1", false, true,
         "CStrictPairSwapStep: UN_PROCESSED S1: PA A1 A2 S2: PB B1 B2\n",
         {{"PA", {"B1", "A1"}}, {"PA", {"B2", "A2"}}}},
        {"applied: A holds B's net", "PB", "A1", true, false,
         "CStrictPairSwapStep: Processed S1: PB A1 A2 S2: PA B1 B2\n",
         {{"PB", {"A1", "B1"}}, {"PB", {"A2", "B2"}}, {"PA", {"B1", "A1"}}, {"PA", {"B2", "A2"}}}},
        {"second pair without net", "", "A1", false, false,
         "CStrictPairSwapStep: UN_PROCESSED S1: PA A1 A2 S2:  B1 B2\n",
         {{"PA", {"B1", "A1"}}, {"PA", {"B2", "A2"}}}},
        {"first member unnamed", "PB", "", false, false,
         "CStrictPairSwapStep: UN_PROCESSED S1: PA  A2 S2: PB B1 B2\n",
         {{"PA", {"B1", ""}}, {"PA", {"B2", "A2"}}}},
    };
    for (const TextCase& row : cases) {
        SCOPED_TRACE(row.what);
        testModels::TwoPairsModel pairs("PA", row.netB, row.nameA1);
        CStrictPairSwapStep step(pairs.pairA, pairs.pairB);
        if (row.applied) {
            step.apply();
        }
        EXPECT_EQ(step.toString(), row.text);
        std::vector<NetChange> changes;
        step.getChanges(changes, row.firstOnly);
        EXPECT_EQ(changes, row.changes);
    }
}

TEST(CStrictPairSwapStep, ApplyExchangesOnceAndUndoRestores)
{
    testModels::TwoPairsModel pairs;
    const testModels::SModelState before = pairs.model.state();
    CStrictPairSwapStep step(pairs.pairA, pairs.pairB);
    step.apply();
    step.apply();
    // PB was added right after PA, so its index is one higher, and after the swap pair A holds it.
    // A second apply() that swapped back would fail here.
    EXPECT_EQ(pairs.pairA->getNetIndex(), pairs.pairB->getNetIndex() + 1);
    EXPECT_EQ(pairs.b1->getFirstConnection()->getFirst(), pairs.b1);
    // F2-A2 has the member at its second end, so B2 must take over that same end.
    EXPECT_EQ(pairs.b2->getFirstConnection()->getSecond(), pairs.b2);
    EXPECT_TRUE(pairs.a1->getConnections()->empty());
    EXPECT_EQ(pairs.a1->getPair(), pairs.pairA);
    step.undo();
    EXPECT_TRUE(pairs.model.state() == before);
    step.undo();
    EXPECT_TRUE(pairs.model.state() == before);
}

TEST(CStrictPairSwapStep, JudgedAsTheFirstPairsComponent)
{
    testModels::TwoPairsModel pairs;
    CStrictPairSwapStep step(pairs.pairA, pairs.pairB);
    EXPECT_EQ(step.getComponent(), pairs.model.component());
    EXPECT_EQ(step.getSwapChecker(), pairs.model.checker());
    EXPECT_TRUE(step.isReal());
    EXPECT_TRUE(step.isValid());
    EXPECT_FALSE(CStrictPairSwapStep(pairs.pairA, pairs.pairA).isValid());
    EXPECT_FALSE(step.getCounterpartStep()->isReal());
}

TEST(CStrictPairSwapStep, GainIsThatOfBothMemberExchanges)
{
    // Each of A's wires, 12 long, would run 2 from B's member.
    testModels::TwoPairsModel pairs;
    // Each wire saves 12 - 2 = 10, which makes 20 for the two. B's members have no wires to add,
    // and the order of the pairs changes nothing.
    EXPECT_EQ(CStrictPairSwapStep(pairs.pairA, pairs.pairB).getGain().getLength(), 20.0);
    EXPECT_EQ(CStrictPairSwapStep(pairs.pairB, pairs.pairA).getGain().getLength(), 20.0);
}

TEST(CStrictPairSwapStep, RemovesBothPairsAndTheirMembers)
{
    testModels::TwoPairsModel pairs;
    data::CConnectionPoint* other = pairs.model.point("O", 9, 9);
    data::PointListPtr points(new data::PointList{pairs.pairA, pairs.a1, other, pairs.b2,
                                                  pairs.pairB, pairs.a2, pairs.b1});
    CStrictPairSwapStep(pairs.pairA, pairs.pairB).removeOwnPoints(points);
    EXPECT_EQ(*points, data::PointList{other});
}

}  // namespace
}  // namespace clientCommunication
}  // namespace dtwst2
