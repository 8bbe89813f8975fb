#include "swapengine/model/CComponent.h"

#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"

#include <gtest/gtest.h>

#include <memory>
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
