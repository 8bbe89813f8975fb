/*
 * Tests moving a pair onto two free points: its first member goes to the given simple point, its
 * second to a partner named by the checker. prepare() chooses the partner and thereby settles
 * whether the step is real, so it runs before the step is queried or applied. The tests compare
 * snapshots of the model to show that undo restores it and that applying an unreal step changes
 * nothing.
 */
#include "swapengine/steps/CPairToSimpleStep.h"

#include "tests/swapengine/steps/StepTestModel.h"

#include <gtest/gtest.h>

namespace dtwst2 {
namespace clientCommunication {
namespace {

using testModels::PairAndFreePointsModel;

// The map is ordered by key, so the first candidate is the one with the smallest key. If it is
// unusable the step is not real; the next one isn't tried.
TEST(CPairToSimpleStep, OnlyTheFirstCandidateIsTried)
{
    struct Case {
        const char* what;
        std::map<double, std::string> candidates;
        bool real;
    };
    // Apart from the row without candidates, the rejected rows offer the usable T at key 2.0,
    // which shows that the step does not fall back on it.
    const Case cases[] = {
        {"usable partner", {{1.0, "T"}}, true},
        {"smallest key first", {{0.5, "T"}, {1.0, "NOPE"}}, true},
        {"no candidate", {}, false},
        {"first names no filed point", {{1.0, "NOPE"}, {2.0, "T"}}, false},
        {"first carries a net", {{1.0, "NET"}, {2.0, "T"}}, false},
        {"first has a connection", {{1.0, "WIRED"}, {2.0, "T"}}, false},
        {"first is a member of another pair", {{1.0, "Q1"}, {2.0, "T"}}, false},
        {"first is a member of this pair", {{1.0, "M2"}, {2.0, "T"}}, false},
        {"first is the simple point itself", {{1.0, "S"}, {2.0, "T"}}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // Built anew for each row, so that an applied step or an added candidate cannot affect the
        // next one.
        PairAndFreePointsModel model;
        model.model.point("NET", 20, 0, "n9");
        data::CConnectionPoint* wired = model.model.point("WIRED", 22, 0);
        // WIRED gets a connection but no net of its own, and NET a net but no connection, so the
        // two grounds for refusal are tested apart.
        model.model.connect(model.model.point("FW", 22, 9, "n9"), wired);
        // An unused pair: its members have neither net nor connections.
        model.model.pair(model.model.point("Q1", 30, 0), model.model.point("Q2", 32, 0));
        model.model.checker()->candidates = row.candidates;

        const testModels::SModelState before = model.model.state();
        CPairToSimpleStep step(model.pair, model.s);
        step.prepare();
        EXPECT_EQ(step.isReal(), row.real);
        if (!row.real) {
            // apply() may be called on an unreal step and must then leave the model as it was.
            step.apply();
            EXPECT_TRUE(model.model.state() == before);
        }
    }
}

TEST(CPairToSimpleStep, ASimplePointInAPairIsNotReal)
{
    // Moving onto a member of another pair would leave that pair listing a point it lost.
    PairAndFreePointsModel model;
    // Q1 has neither net nor connection, so its membership in a pair is what rules it out.
    data::CConnectionPoint* member = model.model.point("Q1", 30, 0);
    model.model.pair(member, model.model.point("Q2", 32, 0));
    const testModels::SModelState before = model.model.state();
    CPairToSimpleStep step(model.pair, member);
    step.prepare();
    EXPECT_FALSE(step.isReal());
    step.apply();
    EXPECT_TRUE(model.model.state() == before);
}

TEST(CPairToSimpleStep, ApplyMovesThePairAndUndoRestoresIt)
{
    PairAndFreePointsModel model;
    const testModels::SModelState before = model.model.state();
    CPairToSimpleStep step(model.pair, model.s);
    step.prepare();
    ASSERT_TRUE(step.isReal());
    EXPECT_TRUE(step.isValid());
    step.apply();
    // Applying twice must equal applying once; a second exchange would move the members back.
    step.apply();

    EXPECT_EQ(model.pair->getFirst(), model.s);
    EXPECT_EQ(model.pair->getSecond(), model.t);
    EXPECT_EQ(model.s->getPair(), model.pair);
    EXPECT_EQ(model.t->getPair(), model.pair);
    EXPECT_EQ(model.m1->getPair(), nullptr);
    EXPECT_EQ(model.m2->getPair(), nullptr);
    // The members' nets move along: index 0 from M1 to S, index 1 from M2 to T.
    EXPECT_EQ(model.s->getData().netIndex, 0);
    EXPECT_EQ(model.t->getData().netIndex, 1);
    EXPECT_TRUE(model.m1->isUnused());
    EXPECT_TRUE(model.m2->isUnused());
    // The pair's location follows its members, from (1, 0) to (11, 0), while the pair keeps its
    // own net.
    EXPECT_EQ(model.pair->getLocation(), geometry::Point(11, 0));
    EXPECT_EQ(model.pair->getNetIndex(), 2);

    step.undo();
    EXPECT_TRUE(model.model.state() == before);
    EXPECT_EQ(model.pair->getLocation(), geometry::Point(1, 0));
    // A further undo finds nothing applied and changes nothing.
    step.undo();
    EXPECT_TRUE(model.model.state() == before);

    // The cycle can repeat.
    step.apply();
    EXPECT_EQ(model.pair->getFirst(), model.s);
    step.undo();
    EXPECT_TRUE(model.model.state() == before);
}

TEST(CPairToSimpleStep, TextAndChanges)
{
    PairAndFreePointsModel model;
    // Once applied the step asks about the pair's former first member.
    model.model.checker()->candidatesByPoint["M1"] = {{3.0, "M2"}};
    CPairToSimpleStep step(model.pair, model.s);
    step.prepare();

    EXPECT_EQ(step.toString(), "CPairToSimpleStep: UN_PROCESSED S1: PN M1 M2 S2: NO P2: S T\n");
    // The flag makes no difference here: both records belong to the moved pair, so both are
    // reported under its net.
    for (bool firstOnly : {false, true}) {
        std::vector<NetChange> changes;
        step.getChanges(changes, firstOnly);
        EXPECT_EQ(changes, (std::vector<NetChange>{{"PN", {"S", "M1"}}, {"PN", {"T", "M2"}}}));
    }

    step.apply();
    EXPECT_EQ(step.toString(), "CPairToSimpleStep: Processed S1: PN S T S2: NO P2: M1 M2\n");
    std::vector<NetChange> changes;
    step.getChanges(changes, true);
    // The records keep naming the new points first even once applied, unlike those of
    // CSimpleSwapStep, which turn round.
    EXPECT_EQ(changes, (std::vector<NetChange>{{"PN", {"S", "M1"}}, {"PN", {"T", "M2"}}}));
}

TEST(CPairToSimpleStep, WithoutCandidatesTheCandidateNameIsEmpty)
{
    PairAndFreePointsModel model;
    model.model.checker()->candidates.clear();
    CPairToSimpleStep step(model.pair, model.s);
    step.prepare();
    EXPECT_FALSE(step.isReal());
    EXPECT_EQ(step.toString(), "CPairToSimpleStep: UN_PROCESSED S1: PN M1 M2 S2: NO P2: S \n");
    std::vector<NetChange> changes;
    step.getChanges(changes, false);
    // A step that is not real still reports two records, the second with an empty name where the
    // partner would stand.
    EXPECT_EQ(changes, (std::vector<NetChange>{{"PN", {"S", "M1"}}, {"PN", {"", "M2"}}}));
}

TEST(CPairToSimpleStep, JudgedAsThePairsComponent)
{
    PairAndFreePointsModel model;
    CPairToSimpleStep step(model.pair, model.s);
    step.prepare();
    // The step takes its component and checker from the pair.
    EXPECT_EQ(step.getComponent(), model.model.component());
    EXPECT_EQ(step.getSwapChecker(), model.model.checker());
    EXPECT_FALSE(step.getCounterpartStep()->isReal());
    step.setTag(7);
    EXPECT_EQ(step.getTag(), 7);
}

TEST(CPairToSimpleStep, GainIsThatOfBothMemberExchanges)
{
    // M1-F1 is 5 and would run sqrt(125) => 11 from S; F2-M2 is 5 and would run 11 from T.
    PairAndFreePointsModel model;
    CPairToSimpleStep step(model.pair, model.s);
    step.prepare();
    // A gain is the length saved: 5 + 5 before less 11 + 11 after is -12, so a negative value
    // means longer wiring.
    EXPECT_EQ(step.getGain().getLength(), -12.0);
}

TEST(CPairToSimpleStep, RemovesThePairThePointsAndThePartner)
{
    PairAndFreePointsModel model;
    data::CConnectionPoint* other = model.model.point("O", 9, 9);
    CPairToSimpleStep step(model.pair, model.s);
    step.prepare();
    data::PointListPtr points(
        new data::PointList{model.pair, model.m1, other, model.s, model.m2, model.t});
    step.removeOwnPoints(points);
    // The pair point, its two members, the simple point and the partner all go; an uninvolved
    // point stays.
    EXPECT_EQ(*points, data::PointList{other});
}

}  // namespace
}  // namespace clientCommunication
}  // namespace dtwst2
