/*
 * Tests the exchange of two single points, the basic swap, in which wires and nets change places
 * while far ends stay put. The same step is examined before and after apply(), because its text,
 * changes and gain describe the model as it stands: once applied, they describe the way back.
 * Further tests cover repeated apply and undo, lengths worked out by hand, and the counterpart
 * step, which exchanges the far ends of the two wires or is fake when those don't qualify.
 */
#include "swapengine/steps/CSimpleSwapStep.h"

#include "swapengine/steps/CFakeStep.h"
#include "tests/swapengine/steps/StepTestModel.h"

#include <gtest/gtest.h>

namespace dtwst2 {
namespace clientCommunication {
namespace {

using testModels::StepTestModel;

// One row builds two points, optionally applies the step, and gives the text and records expected
// from it.
struct TextCase {
    const char* what;
    const char* nameA;
    const char* netA;
    const char* nameB;
    const char* netB;
    bool applied;
    bool firstOnly;
    const char* text;
    // A record holds a net, the point it sits on after the exchange, and the point it leaves. CLK
    // on A moving to B is {"CLK", {"B", "A"}}.
    std::vector<NetChange> changes;
};

TEST(CSimpleSwapStep, TextAndChanges)
{
    // The first record appears in all rows, even with nothing named. The second is absent when
    // only the first is asked for, when the second point has no net, or when the first point has
    // no name.
    const TextCase cases[] = {
        {"new step", "A", "CLK", "B", "DATA", false, false,
         "CSimpleSwapStep: UN_PROCESSED S1: CLK A S2: DATA B\n",
         {{"CLK", {"B", "A"}}, {"DATA", {"A", "B"}}}},
        {"new step, first only", "A", "CLK", "B", "DATA", false, true,
         "CSimpleSwapStep: UN_PROCESSED S1: CLK A S2: DATA B\n", {{"CLK", {"B", "A"}}}},
        {"applied: A holds B's net", "A", "CLK", "B", "DATA", true, false,
         "CSimpleSwapStep: Processed S1: DATA A S2: CLK B\n",
         {{"DATA", {"A", "B"}}, {"CLK", {"B", "A"}}}},
        {"applied, first only", "A", "CLK", "B", "DATA", true, true,
         "CSimpleSwapStep: Processed S1: DATA A S2: CLK B\n", {{"DATA", {"A", "B"}}}},
        {"second point without net", "A", "CLK", "B", "", false, false,
         "CSimpleSwapStep: UN_PROCESSED S1: CLK A S2:  B\n", {{"CLK", {"B", "A"}}}},
        {"first point unnamed", "", "CLK", "B", "DATA", false, false,
         "CSimpleSwapStep: UN_PROCESSED S1: CLK  S2: DATA B\n", {{"CLK", {"B", ""}}}},
        {"applied onto an unused point", "A", "", "B", "DATA", true, false,
         "CSimpleSwapStep: Processed S1: DATA A S2:  B\n", {{"DATA", {"A", "B"}}}},
        {"nothing named, no nets", "", "", "", "", false, false,
         "CSimpleSwapStep: UN_PROCESSED S1:   S2:  \n", {{"", {"", ""}}}},
    };
    for (const TextCase& row : cases) {
        SCOPED_TRACE(row.what);
        StepTestModel model;
        CSimpleSwapStep step(model.point(row.nameA, 0, 0, row.netA),
                             model.point(row.nameB, 1, 0, row.netB));
        if (row.applied) {
            step.apply();
        }
        EXPECT_EQ(step.toString(), row.text);
        // An entry placed beforehand shows that getChanges appends to the caller's list instead of
        // replacing it.
        std::vector<NetChange> changes(1, NetChange("kept", {"", ""}));
        step.getChanges(changes, row.firstOnly);
        // Stops the test here if the list is empty, since front() and begin() + 1 would then be
        // undefined.
        ASSERT_FALSE(changes.empty());
        EXPECT_EQ(changes.front().first, "kept");
        EXPECT_EQ(std::vector<NetChange>(changes.begin() + 1, changes.end()), row.changes);
    }
}

class CSimpleSwapStepModel : public ::testing::Test {
protected:
    // Two upright wires of length 5, ten units apart. A is the first end of its wire and B the
    // second end of its own, so an exchange has to replace both kinds of end.
    CSimpleSwapStepModel()
        : a(model.point("A", 0, 0, "CLK")),
          b(model.point("B", 10, 0, "DATA")),
          x(model.point("X", 0, 5, "CLK")),
          y(model.point("Y", 10, 5, "DATA")),
          ax(model.connect(a, x)),
          yb(model.connect(y, b))
    {
    }

    // Declaration order is initialization order: the model comes first, then the points, then the
    // connections that join them.
    StepTestModel model;
    data::CConnectionPoint* a;
    data::CConnectionPoint* b;
    data::CConnectionPoint* x;
    data::CConnectionPoint* y;
    data::CConnection* ax;
    data::CConnection* yb;
};

TEST_F(CSimpleSwapStepModel, ApplyExchangesOnceAndUndoRestores)
{
    const testModels::SModelState before = model.state();
    CSimpleSwapStep step(a, b);
    // Undo before any apply must do nothing.
    step.undo();
    EXPECT_TRUE(model.state() == before);

    step.apply();
    // A second call must not exchange the points back.
    step.apply();
    EXPECT_EQ(ax->getFirst(), b);
    EXPECT_EQ(yb->getSecond(), a);
    // Index 1 is the net DATA, which A has taken over from B.
    EXPECT_EQ(a->getData().netIndex, 1);
    step.undo();
    EXPECT_TRUE(model.state() == before);
    step.undo();
    EXPECT_TRUE(model.state() == before);
}

TEST_F(CSimpleSwapStepModel, BelongsToItsFirstPointsComponent)
{
    CSimpleSwapStep step(a, b);
    EXPECT_EQ(step.getComponent(), model.component());
    EXPECT_EQ(step.getSwapChecker(), model.checker());
    EXPECT_TRUE(step.isReal());
    EXPECT_TRUE(step.isValid());
    // Exchanging a point with itself is not a valid step.
    EXPECT_FALSE(CSimpleSwapStep(a, a).isValid());
    step.setTag(42);
    EXPECT_EQ(step.getTag(), 42);
}

TEST_F(CSimpleSwapStepModel, GainsCheckedByHand)
{
    // A-X and B-Y are 5 long; crossed over, A's wire runs from B to X: sqrt(125) => 11.
    EXPECT_EQ(CSimpleSwapStep(a, b).getGain().getLength(), -12.0);
    // Which point is named first makes no difference to the gain.
    EXPECT_EQ(CSimpleSwapStep(b, a).getGain().getLength(), -12.0);
    EXPECT_EQ(CSimpleSwapStep(a, b).getGain().getCrossings(), 0);

    CSimpleSwapStep step(a, y);
    // Before: 5 + 5. After: A's wire from Y to X is 10, Y's wire from A to B is 10.
    EXPECT_EQ(step.getGain().getLength(), -10.0);
    step.apply();
    // Once applied, the gain is that of exchanging back: the lengths go from 20 to 10, so the sign
    // flips.
    EXPECT_EQ(step.getGain().getLength(), 10.0);
}

TEST(CSimpleSwapStep, GainsOfSpecialWiring)
{
    StepTestModel model;
    data::CConnectionPoint* a = model.point("A", 0, 0, "CLK");
    data::CConnectionPoint* b = model.point("B", 10, 0, "DATA");
    data::CConnectionPoint* unusedA = model.point("UA", 3, 3);
    data::CConnectionPoint* unusedB = model.point("UB", 4, 4);
    // Points without wires have nothing to lengthen or shorten.
    EXPECT_EQ(CSimpleSwapStep(unusedA, unusedB).getGain().getLength(), 0.0);

    // Crossed wires A-Y and B-X untangle: 11 + 11 before, 5 + 5 after.
    data::CConnectionPoint* x = model.point("X", 0, 5, "CLK");
    data::CConnectionPoint* y = model.point("Y", 10, 5, "DATA");
    model.connect(a, y);
    model.connect(x, b);
    EXPECT_EQ(CSimpleSwapStep(a, b).getGain().getLength(), 12.0);

    // A wire joining the two points stands in both lists and measures 0 once exchanged.
    data::CConnectionPoint* c = model.point("C", 0, 20);
    data::CConnectionPoint* d = model.point("D", 3, 24);
    model.connect(c, d);
    // The wire spans 3 by 4 and is 5 long. It is counted once from either point, so the gain is 10
    // - 0 rather than 5.
    EXPECT_EQ(CSimpleSwapStep(c, d).getGain().getLength(), 10.0);
}

TEST_F(CSimpleSwapStepModel, CounterpartExchangesTheFarEnds)
{
    CSimpleSwapStep step(a, b);
    StepPtr counterpart = step.getCounterpartStep();
    ASSERT_TRUE(counterpart->isReal());
    // X is the far end of A's wire and Y that of B's, and the counterpart keeps this order.
    EXPECT_EQ(counterpart->toString(), "CSimpleSwapStep: UN_PROCESSED S1: CLK X S2: DATA Y\n");
}

// A real counterpart needs a wire on both points, far ends that are single points, and one
// component with a checker that holds them both.
TEST(CSimpleSwapStep, CounterpartIsFakeWithoutOneCheckedComponentOfFarEnds)
{
    struct Case {
        const char* what;
        bool sameComponent;
        bool withChecker;
        bool secondConnected;
        bool farEndIsPair;
    };
    // Each row breaks one of these conditions and meets the others, so a failing row points at the
    // condition concerned.
    const Case cases[] = {
        {"far ends on different components", false, true, true, false},
        {"far ends' component without checker", true, false, true, false},
        {"second point without connection", true, true, false, false},
        {"far end is a pair point", true, true, true, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        StepTestModel model;
        data::CComponent* farComponent = model.addComponent("FAR", row.withChecker);
        data::CComponent* otherComponent =
            row.sameComponent ? farComponent : model.addComponent("OTHER");
        data::CConnectionPoint* a = model.point("A", 0, 0, "CLK");
        data::CConnectionPoint* b = model.point("B", 10, 0, "DATA");
        model.connect(a, model.point("X", 0, 50, "CLK", farComponent));
        data::CConnectionPoint* y = model.point("Y", 10, 50, "DATA", otherComponent);
        if (row.farEndIsPair) {
            // The wire ends at the pair point, not at its member Y. This branch is tested first,
            // so secondConnected has no effect in that row.
            model.connect(b, model.pair(y, model.point("Z", 12, 50, "", otherComponent)));
        } else if (row.secondConnected) {
            model.connect(b, y);
        }
        // The step is a temporary that is gone after this statement; the counterpart has to live
        // on without it.
        StepPtr counterpart = CSimpleSwapStep(a, b).getCounterpartStep();
        EXPECT_FALSE(counterpart->isReal());
        EXPECT_EQ(counterpart->toString(), "Fake");
    }
}

TEST_F(CSimpleSwapStepModel, RemovesEveryOccurrenceOfItsPoints)
{
    data::PointListPtr points(new data::PointList{a, x, b, a, y});
    CSimpleSwapStep(a, b).removeOwnPoints(points);
    // Both entries of A go, and the remaining points keep their order.
    EXPECT_EQ(*points, (data::PointList{x, y}));
}

}  // namespace
}  // namespace clientCommunication
}  // namespace dtwst2
