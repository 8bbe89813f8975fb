/*
 * Checks how CDivider splits a section into a lower and an upper half by the line through one
 * first and one second pivot, and how it then offers other second pivots. A test places named
 * points on U and J, calls divide(), and reads the pivots and halves back by name. The pivots
 * themselves are in neither half. nextStep() comes after divide() and moves the second pivot from
 * candidate to candidate until it answers a step that is not real. The coordinates are chosen so
 * that centre of mass, side and distance can be worked out by hand.
 */
#include "swapengine/dividers/CDivider.h"

#include "swapengine/factories/CDefaultFactory.h"
#include "swapengine/model/CConnectionPointBase.h"
#include "swapengine/swaplogic/CFPGASwaper.h"
#include "tests/shared/HostModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dtwst2::SSwapInput;
using dtwst2::data::CConnectionPointBase;
using dtwst2::data::PointList;
using dtwst2::data::PointListPtr;
using dtwst2::dividers::CDivider;
typedef std::vector<std::string> Names;

struct Spot {
    const char* name;
    int x;
    int y;
};

// Points of one component "U" as first ends and of "J" as second ends; the divider under
// test works on their two lists.
class DividerTest : public ::testing::Test {
protected:
    DividerTest()
        : host(boost::shared_ptr<dtwst2::factories::IObjectFactory>(
              new dtwst2::factories::CDefaultFactory)),
          u(host.addComponent("U", {})),
          j(host.addComponent("J", {})),
          swaper(new dtwst2::swapLogic::CFPGASwaper)
    {
    }

    // The list keeps the order of the spots, which matters: between points equally near the centre
    // of mass, the earlier one becomes the pivot.
    PointListPtr points(dtwst2::data::IComponent* component, const std::vector<Spot>& spots)
    {
        PointListPtr list(new PointList);
        for (const Spot& spot : spots) {
            list->push_back(host.addPoint(component, spot.name, spot.x, spot.y));
        }
        return list;
    }

    SSwapInput section(const std::vector<Spot>& firstEnds, const std::vector<Spot>& secondEnds)
    {
        SSwapInput input;
        input.firstEnds = points(u, firstEnds);
        input.secondEnds = points(j, secondEnds);
        return input;
    }

    Names names(const PointListPtr& list) const
    {
        Names result;
        for (const CConnectionPointBase* point : *list) {
            result.push_back(host.nameOf(point));
        }
        return result;
    }

    // Finds the point object behind a name, since touched sets and pivots are compared by pointer.
    // Answers null for an unknown name. The map holds const keys, hence the cast.
    CConnectionPointBase* named(const std::string& name) const
    {
        for (const auto& entry : host.names) {
            if (entry.second == name) {
                return const_cast<CConnectionPointBase*>(entry.first);
            }
        }
        return nullptr;
    }

    hosttest::HostModel host;
    dtwst2::data::IComponent* u;
    dtwst2::data::IComponent* j;
    boost::shared_ptr<dtwst2::swapLogic::CSwaperBase> swaper;
    // An empty set, passed where a half should leave nothing out.
    dtwst2::data::PointSetPtr nothingTouched{new dtwst2::data::PointSet};
};

// A single second end leaves no second end on either side, so every split is balanced at once
// and the sides keep the order of the lists as given.
TEST_F(DividerTest, SlantedLineSplitsAboveFromOnOrBelow)
{
    // All four first ends are equally far from their centre (0.5, 0.5), so P, the first, is the
    // pivot. The line to Q is y = x: "above" has y 1 over x 0 and goes to the upper half, while a
    // point on the line counts as lower.
    SSwapInput input = section({{"P", 0, 0}, {"on", 1, 1}, {"above", 0, 1}, {"below", 1, 0}},
                               {{"Q", 2, 2}});
    CDivider divider(input, swaper);
    ASSERT_TRUE(divider.divide());

    EXPECT_EQ(host.nameOf(divider.getFirstPivot()), "P");
    EXPECT_EQ(host.nameOf(divider.getSecondPivot()), "Q");
    EXPECT_EQ(names(divider.lowerHalf(nothingTouched).firstEnds), (Names{"on", "below"}));
    EXPECT_EQ(names(divider.upperHalf(nothingTouched).firstEnds), Names{"above"});
    EXPECT_TRUE(divider.lowerHalf(nothingTouched).secondEnds->empty());
}

TEST_F(DividerTest, VerticalLineSplitsLeftFromOnOrRight)
{
    // The second ends average (3, 4), and Q lies nearest at distance 1. The line is x = 3, where
    // above and below mean nothing: x 2 goes to the upper half, x 3 and 4 to the lower.
    SSwapInput input = section({{"P", 3, 0}},
                               {{"Q", 3, 5}, {"left", 2, 9}, {"on", 3, 1}, {"right", 4, 1}});
    CDivider divider(input, swaper);
    divider.divide();

    EXPECT_EQ(host.nameOf(divider.getSecondPivot()), "Q");
    EXPECT_EQ(names(divider.lowerHalf(nothingTouched).secondEnds), (Names{"on", "right"}));
    EXPECT_EQ(names(divider.upperHalf(nothingTouched).secondEnds), Names{"left"});
    EXPECT_TRUE(divider.upperHalf(nothingTouched).firstEnds->empty());
}

TEST_F(DividerTest, OneFirstEndKeepsTheCentresOfMassYetSortsBothLists)
{
    // The second ends average about (0.3, 11.3), which makes Q the pivot. Measured from P they lie
    // 5, about 9.1 and 20 away, and the sort puts the farthest first.
    SSwapInput input = section({{"P", 0, 0}}, {{"near", 0, 5}, {"Q", 1, 9}, {"far", 0, 20}});
    CDivider divider(input, swaper);
    divider.divide();

    EXPECT_EQ(host.nameOf(divider.getFirstPivot()), "P");
    EXPECT_EQ(host.nameOf(divider.getSecondPivot()), "Q");
    // The divider shares its lists with the section it was given, so the new order shows in the
    // caller's input.
    EXPECT_EQ(names(input.secondEnds), (Names{"far", "Q", "near"}));
}

TEST_F(DividerTest, BalancedSplitKeepsTheCentreOfMassPivots)
{
    // A1 is nearest the centre of mass; the split by A1-J2 is unbalanced, A2 balances it.
    SSwapInput unbalanced = section({{"A1", 0, 0}, {"A2", 10, 0}}, {{"J2", 10, 10}, {"J1", 0, 10}});
    CDivider walking(unbalanced, swaper);
    walking.divide();
    EXPECT_EQ(host.nameOf(walking.getFirstPivot()), "A2");
    EXPECT_EQ(host.nameOf(walking.getSecondPivot()), "J2");
    EXPECT_EQ(names(walking.upperHalf(nothingTouched).firstEnds), Names{"A1"});
    EXPECT_EQ(names(walking.upperHalf(nothingTouched).secondEnds), Names{"J1"});

    // Balanced at once: the centre-of-mass pivots stay.
    SSwapInput balanced = section({{"B1", 0, 0}, {"B2", 10, 0}}, {{"K1", 0, 10}, {"K2", 10, 10}});
    CDivider staying(balanced, swaper);
    staying.divide();
    EXPECT_EQ(host.nameOf(staying.getFirstPivot()), "B1");
    EXPECT_EQ(host.nameOf(staying.getSecondPivot()), "K1");
}

TEST_F(DividerTest, UnbalancedSplitMovesTheFarthestFirstEndsAcross)
{
    // Every first end lies on the vertical line of the pivots: five of them on the lower side
    // against three second ends, none above against one. No first pivot does better.
    SSwapInput input = section({{"F0", 0, 0}, {"F1", 0, 1}, {"F2", 0, 2}, {"F3", 0, 3},
                                {"F4", 0, 4}, {"F5", 0, 5}},
                               {{"S", 0, 100}, {"R0", 0, 101}, {"R1", 1, 100}, {"R2", 2, 100},
                                {"L", -1, 100}});
    CDivider divider(input, swaper);
    divider.divide();

    EXPECT_EQ(host.nameOf(divider.getFirstPivot()), "F2");
    // The lower side has 5 - 3 = 2 first ends too many. F0 and F1 cross over because, at 100 and
    // 99, they are farthest from S, which leaves three against three below.
    EXPECT_EQ(names(divider.upperHalf(nothingTouched).firstEnds), (Names{"F0", "F1"}));
    EXPECT_EQ(names(divider.lowerHalf(nothingTouched).firstEnds), (Names{"F3", "F4", "F5"}));
    EXPECT_EQ(names(divider.lowerHalf(nothingTouched).secondEnds), (Names{"R0", "R1", "R2"}));
}

TEST_F(DividerTest, HalvesLeaveOutTouchedPoints)
{
    SSwapInput input = section({{"P", 0, 0}, {"on", 1, 1}, {"above", 0, 1}, {"below", 1, 0}},
                               {{"Q", 2, 2}});
    CDivider divider(input, swaper);
    divider.divide();
    dtwst2::data::PointSetPtr touched(new dtwst2::data::PointSet);
    // The set holds point objects, so this must be the very object in the section's list and not
    // an equal one.
    touched->insert(named("on"));

    EXPECT_EQ(names(divider.lowerHalf(touched).firstEnds), Names{"below"});
    EXPECT_FALSE(divider.lowerHalf(touched).isDiffOnly);
}

TEST_F(DividerTest, ReleasingTheSidesChangesNoLaterHalves)
{
    // The same section twice, its second copy named with a "2"; one divider keeps its sides,
    // the other frees them once it has given its halves. After the next step both give the
    // same halves again.
    CDivider keeping(section({{"P", 0, 0}, {"on", 1, 1}, {"above", 0, 1}, {"below", 1, 0}},
                             {{"Q", 2, 2}}),
                     swaper);
    CDivider releasing(section({{"P2", 0, 0}, {"on2", 1, 1}, {"above2", 0, 1}, {"below2", 1, 0}},
                               {{"Q2", 2, 2}}),
                       swaper);
    keeping.divide();
    releasing.divide();
    // Cuts each name at its "2" so that the two copies compare equal; names without one stay
    // whole.
    const auto firstEndsOf = [this](CDivider& divider, bool lower) {
        Names found = names((lower ? divider.lowerHalf(nothingTouched)
                                   : divider.upperHalf(nothingTouched)).firstEnds);
        for (std::string& name : found) {
            name = name.substr(0, name.find('2'));
        }
        return found;
    };
    EXPECT_EQ(firstEndsOf(releasing, true), firstEndsOf(keeping, true));
    EXPECT_EQ(firstEndsOf(releasing, false), firstEndsOf(keeping, false));
    // Halves asked for after this have to be built anew from the pivots and the lists, and must
    // again hold on2 and below2.
    releasing.releaseSides();
    EXPECT_EQ(firstEndsOf(releasing, true).size(), 2u) << "the sides are made again";
    // With a single second end there is no other pivot to move to, so both dividers still split by
    // the line from P to Q.
    keeping.nextStep();
    releasing.nextStep();
    EXPECT_EQ(firstEndsOf(releasing, true), firstEndsOf(keeping, true));
    EXPECT_EQ(firstEndsOf(releasing, false), (Names{"above"}));
}

// A (0, 0) is wired to the second pivot S; B and C to the other second ends.
class DividerCandidatesTest : public DividerTest {
protected:
    // Wires A, B and C to the far ends in the order given, so farEnds needs at least three
    // entries. The connections must exist before the divider looks for candidates, which it finds
    // through them.
    void wire(const std::vector<Spot>& farEnds)
    {
        input = section({{"A", 0, 0}, {"B", -10, 0}, {"C", 10, 0}}, farEnds);
        PointList::iterator far = input.secondEnds->begin();
        for (CConnectionPointBase* near : *input.firstEnds) {
            host.connect(near, *far++);
        }
    }

    SSwapInput input;
};

TEST_F(DividerCandidatesTest, CandidatesComeBestGainFirst)
{
    // Taking over C's connection to T2 costs 1, taking over B's to T1 costs 12.
    wire({{"S", 0, 10}, {"T1", -20, 10}, {"T2", 2, 10}});
    CDivider divider(input, swaper);
    divider.divide();
    ASSERT_EQ(host.nameOf(divider.getSecondPivot()), "S");

    Names order;
    for (auto step = divider.nextStep(); step->isReal(); step = divider.nextStep()) {
        order.push_back(host.nameOf(divider.getSecondPivot()));
        EXPECT_EQ(divider.getFirstPivot(), named("A"));
    }
    EXPECT_EQ(order, (Names{"T2", "T1"}));
}

TEST_F(DividerCandidatesTest, EqualGainsKeepTheOrderOfTheSortedSecondEnds)
{
    // T1 and T2 mirror each other about the line x = 0 through A and S, as do B and C, so both
    // exchanges cost the same.
    wire({{"S", 0, 10}, {"T1", -20, 10}, {"T2", 20, 10}});
    CDivider divider(input, swaper);
    divider.divide();

    EXPECT_TRUE(divider.nextStep()->isReal());
    EXPECT_EQ(host.nameOf(divider.getSecondPivot()), "T1");
    EXPECT_TRUE(divider.nextStep()->isReal());
    EXPECT_EQ(host.nameOf(divider.getSecondPivot()), "T2");
    // Running out of candidates leaves the second pivot at the last one offered; it does not go
    // back to S.
    EXPECT_FALSE(divider.nextStep()->isReal());
    EXPECT_EQ(host.nameOf(divider.getSecondPivot()), "T2");
}

TEST_F(DividerCandidatesTest, SecondEndsWithoutPointsOnThePivotsComponentGiveNoCandidate)
{
    // Nothing is connected here, so T leads to no point on U that could exchange with the pivot.
    input = section({{"A", 0, 0}}, {{"S", 0, 10}, {"T", 5, 10}});
    CDivider divider(input, swaper);
    divider.divide();

    // The second call shows that asking again after the end gives the same answer and moves
    // nothing.
    for (int call = 0; call < 2; ++call) {
        auto step = divider.nextStep();
        EXPECT_FALSE(step->isReal());
        EXPECT_EQ(step->toString(), "Fake");
        EXPECT_EQ(host.nameOf(divider.getSecondPivot()), "S");
    }
}

TEST_F(DividerCandidatesTest, PointListConstructorDividesAllConnectionsOfThePoints)
{
    wire({{"S", 0, 10}, {"T1", -20, 10}, {"T2", 2, 10}});
    // Only the first ends are passed; the divider has to collect S, T1 and T2 through their
    // connections.
    CDivider divider(input.firstEnds, swaper);
    divider.divide();

    EXPECT_EQ(host.nameOf(divider.getFirstPivot()), "A");
    EXPECT_EQ(host.nameOf(divider.getSecondPivot()), "S");
    EXPECT_EQ(names(divider.upperHalf(nothingTouched).firstEnds), Names{"B"});
    EXPECT_EQ(names(divider.upperHalf(nothingTouched).secondEnds), Names{"T1"});
}

TEST_F(DividerTest, SortSidesOrdersEachSideFarthestFirst)
{
    // "left" at -6 balances 1 and 5, which puts the centre of mass exactly on P and makes it the
    // pivot.
    SSwapInput input = section({{"P", 0, 0}, {"near", 1, 0}, {"far", 5, 0}, {"left", -6, 0}},
                               {{"Q", 0, 5}});
    CDivider divider(input, swaper);
    divider.divide();
    // Makes sure the side starts in list order, so that the change below comes from sortSides.
    // "far" is the farther one from either pivot: 5 against 1 from P, about 7.1 against 5.1 from
    // Q.
    ASSERT_EQ(names(divider.lowerHalf(nothingTouched).firstEnds), (Names{"near", "far"}));
    divider.sortSides();

    EXPECT_EQ(names(divider.lowerHalf(nothingTouched).firstEnds), (Names{"far", "near"}));
}

}  // namespace
