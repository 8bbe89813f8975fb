/*
 * Tests moving a pair onto two free points when the partner must come from a list of allowed
 * points. The fixture lets the checker offer three candidates, one of them not allowed; prepare()
 * then picks the partner, and the tests look at the text, changes, point removal and undo that
 * follow from it.
 */
#include "swapengine/steps/CKXBPairToSimpleStep.h"

#include "tests/swapengine/steps/StepTestModel.h"

#include <gtest/gtest.h>

namespace dtwst2 {
namespace clientCommunication {
namespace {

using testModels::PairAndFreePointsModel;

class CKXBPairToSimpleStepModel : public ::testing::Test {
protected:
    CKXBPairToSimpleStepModel()
        : outside(model.model.point("U", 14, 0)), allowed(new data::PointList{model.s, model.t})
    {
        // U has the smallest key but is missing from the allowed list, so prepare() has to pass
        // over it and take T at 1.0.
        model.model.checker()->candidates = {{0.5, "U"}, {1.0, "T"}, {2.0, "S"}};
    }

    // Declared first because the initializers of the other two members take their points from it.
    PairAndFreePointsModel model;
    data::CConnectionPoint* outside;
    data::PointListPtr allowed;
};

TEST_F(CKXBPairToSimpleStepModel, TakesTheSmallestKeyedAllowedCandidate)
{
    CKXBPairToSimpleStep step(model.pair, model.s, allowed);
    step.prepare();
    ASSERT_TRUE(step.isReal());
    EXPECT_EQ(step.toString(), "CPairToSimpleStep: UN_PROCESSED S1: PN M1 M2 S2: NO P2: S T\n");
    // U is left out of the gathered candidates as well, not just passed over as partner.
    const std::map<double, std::string> expected = {{1.0, "T"}, {2.0, "S"}};
    EXPECT_EQ(step.findPartnerCandidates(), expected);
}

TEST_F(CKXBPairToSimpleStepModel, NothingAllowedIsNotReal)
{
    // The checker still offers candidates, but an empty list allows none of them.
    CKXBPairToSimpleStep step(model.pair, model.s, data::PointListPtr(new data::PointList));
    step.prepare();
    EXPECT_FALSE(step.isReal());
}

TEST_F(CKXBPairToSimpleStepModel, KeepsEveryCandidateGathered)
{
    CKXBPairToSimpleStep step(model.pair, model.s, allowed);
    step.prepare();
    // A key already gathered keeps its name, and entries the checker drops stay.
    model.model.checker()->candidates = {{1.0, "S"}, {3.0, "T"}};
    // Key 1.0 stays T although S is now offered there, 2.0 stays although no longer offered, and
    // 3.0 is new.
    const std::map<double, std::string> expected = {{1.0, "T"}, {2.0, "S"}, {3.0, "T"}};
    EXPECT_EQ(step.findPartnerCandidates(), expected);
}

TEST_F(CKXBPairToSimpleStepModel, ReportsTheMemberExchangesRecords)
{
    CKXBPairToSimpleStep step(model.pair, model.s, allowed);
    step.prepare();
    std::vector<NetChange> changes;
    step.getChanges(changes, false);
    // S and T carry no net, so each member exchange reports one record.
    EXPECT_EQ(changes, (std::vector<NetChange>{{"n1", {"S", "M1"}}, {"n2", {"T", "M2"}}}));
}

TEST_F(CKXBPairToSimpleStepModel, RemovesOnlyTheMemberExchangesPoints)
{
    CKXBPairToSimpleStep step(model.pair, model.s, allowed);
    step.prepare();
    data::PointListPtr points(
        new data::PointList{model.pair, model.m1, outside, model.s, model.m2, model.t});
    step.removeOwnPoints(points);
    // The pair point itself stays in the list, whereas CPairToSimpleStep removes it along with the
    // members.
    EXPECT_EQ(*points, (data::PointList{model.pair, outside}));
}

TEST_F(CKXBPairToSimpleStepModel, ApplyThenUndoRestores)
{
    const testModels::SModelState before = model.model.state();
    CKXBPairToSimpleStep step(model.pair, model.s, allowed);
    step.prepare();
    step.apply();
    EXPECT_EQ(model.pair->getSecond(), model.t);
    step.undo();
    EXPECT_TRUE(model.model.state() == before);
}

}  // namespace
}  // namespace clientCommunication
}  // namespace dtwst2
