#include "swapengine/model/CComponent.h"

#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace dtwst2 {
namespace data {
namespace {

using geometry::Point;

// A point that counts its destructions, to show who deletes it.
class CountedPoint : public CConnectionPoint {
public:
    CountedPoint(const std::string& name, int* deletions)
        : CConnectionPoint(name, Point(0, 0), -1), deletions_(deletions)
    {
    }
    ~CountedPoint() override { ++*deletions_; }

private:
    int* deletions_;
};

class CountedPair : public CPairConnectionPoint {
public:
    CountedPair(CConnectionPointBase* first, CConnectionPointBase* second, int* deletions)
        : CPairConnectionPoint(first, second, -1), deletions_(deletions)
    {
    }
    ~CountedPair() override { ++*deletions_; }

private:
    int* deletions_;
};

class RefusingChecker : public clientCommunication::ISwapChecker {
public:
    bool isStepAllowed(boost::shared_ptr<clientCommunication::IStep>) override { return false; }
    void notifyStepUndone(boost::shared_ptr<clientCommunication::IStep>) override {}
    void notifyStepApplied(boost::shared_ptr<clientCommunication::IStep>) override {}
    bool isPointUsable(CConnectionPointBase*) override { return false; }
    const std::map<double, std::string>& getPartnerCandidates(CConnectionPointBase*) override
    {
        return candidates_;
    }
    void spareNotification(int) override {}

private:
    std::map<double, std::string> candidates_;
};

std::vector<std::string> namesOf(const PointListPtr& points)
{
    std::vector<std::string> names;
    for (const CConnectionPointBase* point : *points) {
        names.push_back(point->getName());
    }
    return names;
}

class ComponentTest : public ::testing::Test {
protected:
    ComponentTest() : component("U1", boost::shared_ptr<clientCommunication::ISwapChecker>()) {}

    CConnectionPoint* file(CConnectionPoint* point)
    {
        component.addConnectionPoint(point);
        return point;
    }

    CComponent component;
};

TEST_F(ComponentTest, StartsEmptyOutsideEveryModel)
{
    EXPECT_EQ(component.getName(), "U1");
    EXPECT_EQ(component.getDataModel(), nullptr);
    EXPECT_EQ(component.getSwapChecker(), nullptr);
    EXPECT_EQ(component.findConnectionPoint(""), nullptr);
    EXPECT_TRUE(component.getUnusedConnectionPoints()->empty());
}

TEST_F(ComponentTest, KeepsTheCheckerItWasGiven)
{
    const boost::shared_ptr<clientCommunication::ISwapChecker> checker(new RefusingChecker);
    {
        CComponent withChecker("U2", checker);
        EXPECT_EQ(withChecker.getSwapChecker(), checker);
        EXPECT_EQ(checker.use_count(), 2);
    }
    EXPECT_EQ(checker.use_count(), 1);
}

TEST_F(ComponentTest, FilesNamedPointsByName)
{
    CConnectionPoint* a = file(new CConnectionPoint("A", Point(0, 0), -1));
    EXPECT_EQ(a->getComponent(), &component);
    EXPECT_EQ(component.findConnectionPoint("A"), a);
    EXPECT_EQ(component.findConnectionPoint("a"), nullptr);
}

TEST_F(ComponentTest, FilesUnnamedPointsUnderGeneratedKeys)
{
    CConnectionPoint* first = file(new CConnectionPoint(Point(0, 0)));
    CConnectionPoint* second = file(new CConnectionPoint(Point(1, 0)));
    EXPECT_EQ(component.findConnectionPoint("!Z0"), first);
    EXPECT_EQ(component.findConnectionPoint("!Z1"), second);
    EXPECT_EQ(component.findConnectionPoint(""), nullptr);
    EXPECT_EQ(first->getName(), "");

    CComponent other("U2", boost::shared_ptr<clientCommunication::ISwapChecker>());
    CConnectionPoint* third = new CConnectionPoint(Point(2, 0));
    other.addConnectionPoint(third);
    EXPECT_EQ(other.findConnectionPoint("!Z0"), third);
}

TEST_F(ComponentTest, IgnoresNull)
{
    component.addConnectionPoint(nullptr);
    EXPECT_EQ(component.findConnectionPoint("!Z0"), nullptr);
}

TEST_F(ComponentTest, ATakenKeyLeavesThePointWithTheCaller)
{
    int deletions = 0;
    std::unique_ptr<CountedPoint> refused;
    {
        CComponent owner("U2", boost::shared_ptr<clientCommunication::ISwapChecker>());
        CountedPoint* named = new CountedPoint("!Z1", &deletions);
        owner.addConnectionPoint(new CountedPoint("", &deletions));
        owner.addConnectionPoint(named);
        refused.reset(new CountedPoint("", &deletions));
        owner.addConnectionPoint(refused.get());
        CountedPoint* third = new CountedPoint("", &deletions);
        owner.addConnectionPoint(third);
        EXPECT_EQ(owner.findConnectionPoint("!Z1"), named);
        EXPECT_EQ(owner.findConnectionPoint("!Z2"), third);
    }
    EXPECT_EQ(deletions, 3);
    refused.reset();
    EXPECT_EQ(deletions, 4);
}

TEST_F(ComponentTest, ASecondPointOfOneNameStaysTheCallers)
{
    CConnectionPoint* first = file(new CConnectionPoint("A", Point(0, 0), -1));
    CConnectionPoint second("A", Point(1, 1), -1);
    component.addConnectionPoint(&second);
    EXPECT_EQ(component.findConnectionPoint("A"), first);
}

TEST_F(ComponentTest, NumbersEveryNetNameAdded)
{
    EXPECT_EQ(component.addNetName("VCC"), 0);
    EXPECT_EQ(component.addNetName("GND"), 1);
    EXPECT_EQ(component.addNetName("VCC"), 2);
    EXPECT_EQ(component.addNetName(""), -1);
    EXPECT_EQ(component.getNetName(0), "VCC");
    EXPECT_EQ(component.getNetName(1), "GND");
    EXPECT_EQ(component.getNetName(2), "VCC");
    EXPECT_EQ(component.getNetName(-1), "");
    EXPECT_EQ(&component.getNetName(-1), &component.getNetName(-1));
    EXPECT_EQ(&component.getNetName(-1), &emptyString);
    EXPECT_EQ(component.getNetName(3), "");
    EXPECT_EQ(component.getNetName(-2), "");
}

TEST_F(ComponentTest, FilingAPairTellsItsMembers)
{
    CConnectionPoint* first = new CConnectionPoint("P1", Point(0, 0), -1);
    CConnectionPoint* second = new CConnectionPoint("P2", Point(2, 2), -1);
    CPairConnectionPoint* pair = new CPairConnectionPoint(first, second, -1);
    EXPECT_EQ(first->getPair(), nullptr);
    component.addConnectionPoint(pair);
    EXPECT_EQ(pair->getComponent(), &component);
    EXPECT_EQ(first->getPair(), pair);
    EXPECT_EQ(second->getPair(), pair);
    EXPECT_EQ(first->getComponent(), &component);
    EXPECT_EQ(component.findConnectionPoint("P1"), nullptr);

    file(first);
    file(second);
    EXPECT_EQ(component.findConnectionPoint("P1"), first);
    EXPECT_EQ(first->getPair(), pair);
}

TEST_F(ComponentTest, OffersTheUnusedSimplePointsInKeyOrder)
{
    CConnectionPoint* b = file(new CConnectionPoint("B", Point(0, 0), -1));
    file(new CConnectionPoint("C", Point(0, 0), 0));
    CConnectionPoint* a = file(new CConnectionPoint("A", Point(0, 0), -1));
    CConnectionPoint* d = file(new CConnectionPoint("D", Point(0, 0), -1));
    CConnectionPoint* e = file(new CConnectionPoint("E", Point(0, 0), -1));
    component.addConnectionPoint(new CPairConnectionPoint(a, e, -1));
    CConnection de(d, e);
    EXPECT_EQ(namesOf(component.getUnusedConnectionPoints()),
              (std::vector<std::string>{"A", "B"}));
    (void)b;
}

// Points filed under N1 to N4, with N2 and N4 the first and second members of pair P.
class SelectionTest : public ::testing::Test {
protected:
    SelectionTest() : component("U1", nullptr)
    {
        for (const char* name : {"N1", "N2", "N3", "N4"}) {
            component.addConnectionPoint(new CConnectionPoint(name, Point(0, 0), -1));
        }
        pair = new CPairConnectionPoint(component.findConnectionPoint("N2"),
                                        component.findConnectionPoint("N4"), -1);
        component.addConnectionPoint(pair);
    }

    // Names the selected points; the pair point is written "P".
    std::vector<std::string> named(const PointListPtr& points) const
    {
        std::vector<std::string> names;
        for (const CConnectionPointBase* point : *points) {
            names.push_back(point == pair ? std::string("P") : point->getName());
        }
        return names;
    }

    CComponent component;
    CPairConnectionPoint* pair;
};

TEST_F(SelectionTest, AnswersEachSelectorsChoiceInKeyOrder)
{
    // N3 was made before P, so it has the smaller identity and comes first as a unit.
    struct Row {
        std::set<std::string> request;
        std::vector<std::string> points;
        std::vector<std::string> advance;
        std::vector<std::string> strict;
    };
    const Row rows[] = {
        {{"N2", "N3", "N4"}, {"N2", "N4", "N3"}, {"N3", "P"}, {"N2", "N3", "N4"}},
        {{"N4", "N3"}, {"N3", "N2", "N4"}, {"N3", "P"}, {"N3", "N4"}},
        {{"N2"}, {"N2", "N4"}, {"P"}, {"N2"}},
        {{"N1", "X9"}, {"N1"}, {"N1"}, {"N1"}},
        {{}, {}, {}, {}},
        {{"X9", ""}, {}, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.request));
        EXPECT_EQ(named(component.selectPoints(row.request)), row.points);
        EXPECT_EQ(named(component.selectPointsAdvance(row.request)), row.advance);
        EXPECT_EQ(named(component.selectPointsStrict(row.request)), row.strict);
    }
}

TEST_F(SelectionTest, ServesTheEmptyNameOnceToTheFirstUnnamedKey)
{
    std::vector<CConnectionPoint*> unnamed;
    for (int i = 0; i < 11; ++i) {
        unnamed.push_back(new CConnectionPoint(Point(i, 0)));
        component.addConnectionPoint(unnamed.back());
    }
    // '!Z0', '!Z1', '!Z10', '!Z2', ...: the first key in text order is '!Z0'.
    const std::set<std::string> request{""};
    for (const PointListPtr& selected :
         {component.selectPoints(request), component.selectPointsAdvance(request),
          component.selectPointsStrict(request)}) {
        ASSERT_EQ(selected->size(), 1u);
        EXPECT_EQ(selected->front(), unnamed[0]);
    }
    EXPECT_EQ(component.findConnectionPoint("!Z10"), unnamed[10]);
}

TEST_F(SelectionTest, NeverReachesAPairWhoseMembersAreNotFiled)
{
    CConnectionPoint* first = new CConnectionPoint("M1", Point(0, 0), -1);
    CConnectionPoint* second = new CConnectionPoint("M2", Point(0, 0), -1);
    component.addConnectionPoint(new CPairConnectionPoint(first, second, -1));
    const std::set<std::string> request{"M1", "M2"};
    EXPECT_TRUE(component.selectPoints(request)->empty());
    EXPECT_TRUE(component.selectPointsAdvance(request)->empty());
    EXPECT_TRUE(component.getUnusedConnectionPoints()->size() == 4u);
    delete first;
    delete second;
}

TEST_F(SelectionTest, AdvanceUnitsFollowIdentityNotKeyOrder)
{
    CConnectionPoint* late = new CConnectionPoint("A0", Point(0, 0), -1);
    component.addConnectionPoint(late);
    EXPECT_EQ(named(component.selectPointsAdvance({"A0", "N1", "N4"})),
              (std::vector<std::string>{"N1", "P", "A0"}));
    EXPECT_EQ(named(component.selectPoints({"A0", "N1", "N4"})),
              (std::vector<std::string>{"A0", "N1", "N2", "N4"}));
}

TEST(CComponentOwnership, DeletesEveryFiledPointAndPairOnce)
{
    int deletions = 0;
    {
        CComponent component("U1", boost::shared_ptr<clientCommunication::ISwapChecker>());
        CountedPoint* first = new CountedPoint("P1", &deletions);
        CountedPoint* second = new CountedPoint("P2", &deletions);
        component.addConnectionPoint(first);
        component.addConnectionPoint(second);
        component.addConnectionPoint(new CountedPair(first, second, &deletions));
        component.addConnectionPoint(new CountedPoint("", &deletions));
    }
    EXPECT_EQ(deletions, 4);
}

}  // namespace
}  // namespace data
}  // namespace dtwst2
