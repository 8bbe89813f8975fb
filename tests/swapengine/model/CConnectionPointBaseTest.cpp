/*
 * Checks the order of connection point identities and how getConnectedPoints answers for single
 * points and for pairs. The fixture spreads points over three components, connect wires them as a
 * test needs, and entriesOf turns the list behind the answered pointer into a vector that can be
 * compared. The expected vectors hold pointers, so order and repeats count as well as content.
 */
#include "swapengine/model/CConnectionPointBase.h"

#include "swapengine/model/CComponent.h"
#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"

#include <gtest/gtest.h>

#include <vector>

namespace dtwst2 {
namespace data {
namespace {

using geometry::Point;

std::vector<CConnectionPointBase*> entriesOf(const PointListPtr& points)
{
    return std::vector<CConnectionPointBase*>(points->begin(), points->end());
}

// Both kinds of point draw from one identity sequence: the pair built last ranks above two single
// points that share a location. The comparator is strict, so a point does not rank before itself,
// as ordered containers require.
TEST(CConnectionPointBase, TakesIncreasingIdentitiesAcrossKinds)
{
    const CConnectionPoint a(Point(0, 0));
    const CConnectionPoint b(Point(0, 0));
    // Null members do here because the test reads nothing but the pair's identity.
    const CPairConnectionPoint pair(nullptr, nullptr, -1);
    EXPECT_LT(a.getIdentity(), b.getIdentity());
    EXPECT_LT(b.getIdentity(), pair.getIdentity());
    EXPECT_TRUE(CompareByIdentity()(&a, &b));
    EXPECT_FALSE(CompareByIdentity()(&b, &a));
    EXPECT_FALSE(CompareByIdentity()(&a, &a));
}

// A point on one component wired to points on a second and a third.
class ConnectedPointsTest : public ::testing::Test {
protected:
    ConnectedPointsTest()
        : k(new CComponent("K", nullptr)),
          other(new CComponent("O", nullptr)),
          third(new CComponent("T", nullptr)),
          p(new CConnectionPoint("P", Point(0, 0), -1)),
          onK1(new CConnectionPoint("K1", Point(1, 0), -1)),
          onThird(new CConnectionPoint("T1", Point(2, 0), -1)),
          onK2(new CConnectionPoint("K2", Point(3, 0), -1))
    {
        other->addConnectionPoint(p);
        k->addConnectionPoint(onK1);
        third->addConnectionPoint(onThird);
        k->addConnectionPoint(onK2);
    }

    // This body runs before the unique_ptr members are destroyed, so the connections go while the
    // components still exist.
    ~ConnectedPointsTest() override
    {
        for (CConnection* connection : connections) {
            delete connection;
        }
    }

    void connect(CConnectionPointBase* first, CConnectionPointBase* second)
    {
        connections.push_back(new CConnection(first, second));
    }

    std::unique_ptr<CComponent> k;
    std::unique_ptr<CComponent> other;
    std::unique_ptr<CComponent> third;
    CConnectionPoint* p;
    CConnectionPoint* onK1;
    CConnectionPoint* onThird;
    CConnectionPoint* onK2;
    std::vector<CConnection*> connections;
};

TEST_F(ConnectedPointsTest, AnswersTheEndsOnTheComponentInConnectionOrder)
{
    connect(p, onK1);
    connect(onThird, p);
    connect(onK2, p);
    EXPECT_EQ(entriesOf(p->getConnectedPoints(k.get())),
              (std::vector<CConnectionPointBase*>{onK1, onK2}));
    EXPECT_EQ(entriesOf(p->getConnectedPoints(third.get())),
              (std::vector<CConnectionPointBase*>{onThird}));
    EXPECT_TRUE(p->getConnectedPoints(nullptr)->empty());
}

TEST_F(ConnectedPointsTest, PrefersTheFirstEndAndRepeatsPoints)
{
    // Both ends of these two connections lie on k, and the first end is answered even though it is
    // the point being asked. Together with the third connection that gives onK1 three times.
    connect(onK1, onK2);
    connect(onK1, onK2);
    connect(onK1, p);
    EXPECT_EQ(entriesOf(onK1->getConnectedPoints(k.get())),
              (std::vector<CConnectionPointBase*>{onK1, onK1, onK1}));
    EXPECT_EQ(entriesOf(onK2->getConnectedPoints(other.get())),
              (std::vector<CConnectionPointBase*>{}));
}

TEST_F(ConnectedPointsTest, APairAnswersForBothMembers)
{
    CConnectionPoint* member = new CConnectionPoint("M", Point(9, 9), -1);
    other->addConnectionPoint(member);
    CPairConnectionPoint* pair = new CPairConnectionPoint(p, member, -1);
    other->addConnectionPoint(pair);
    // Made first, yet its far end onK2 is expected last: the pair answers for p, its first member,
    // before it answers for member.
    connect(member, onK2);
    connect(p, onK1);
    EXPECT_EQ(entriesOf(pair->getConnectedPoints(k.get())),
              (std::vector<CConnectionPointBase*>{onK1, onK2}));
}

}  // namespace
}  // namespace data
}  // namespace dtwst2
