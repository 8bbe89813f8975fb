/*
 * Checks single connection points: their starting state, the order of their connection lists, the
 * exchange done by swapWith, and the dispatch to visitors. An exchange has to keep two views in
 * step, the list held by each point and the two ends held by each connection, so the tests read
 * both after a swap. Fixed cases pin down exact lists and directions, while the random fixture
 * repeats exchanges over a small wiring that includes loops and joining connections. The visitor
 * tests record which method a dispatch reached and in which order it passed its arguments.
 */
#include "swapengine/model/CConnectionPoint.h"

#include "swapengine/model/CComponent.h"
#include "swapengine/model/CConnection.h"
#include "swapengine/model/CIConPointDoubleVisitor.h"
#include "swapengine/model/CIConPointSingleVisitor.h"
#include "swapengine/model/CPairConnectionPoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace dtwst2 {
namespace data {
namespace {

using geometry::Point;

// Copies the entries out, so a result taken before a swap can still be compared after it.
std::vector<CConnection*> listOf(const CConnectionPointBase& point)
{
    const ConnectionListPtr connections = point.getConnections();
    return std::vector<CConnection*>(connections->begin(), connections->end());
}

TEST(CConnectionPoint, StartsOutsideEveryComponentAndPair)
{
    CConnectionPoint named("A1", Point(3, 4), 2);
    EXPECT_EQ(named.getName(), "A1");
    EXPECT_EQ(named.getLocation(), Point(3, 4));
    EXPECT_EQ(named.getData().netIndex, 2);
    EXPECT_EQ(named.getComponent(), nullptr);
    EXPECT_EQ(named.getPair(), nullptr);
    EXPECT_EQ(named.getFirstConnection(), nullptr);
    // A net index alone is enough to count as used, since this point has no connection. The
    // unnamed point below has index -1 and no connection, and is unused.
    EXPECT_FALSE(named.isUnused());

    const CConnectionPoint unnamed(Point(-1, 7));
    EXPECT_EQ(unnamed.getName(), "");
    EXPECT_EQ(unnamed.getData().netIndex, -1);
    EXPECT_TRUE(unnamed.isUnused());
}

TEST(CConnectionPoint, ListsConnectionsInTheOrderMade)
{
    CConnectionPoint a("A", Point(0, 0), -1);
    CConnectionPoint x("X", Point(3, 4), -1);
    CConnectionPoint y("Y", Point(0, 1), -1);
    CConnection ax(&a, &x);
    CConnection ya(&y, &a);
    EXPECT_EQ(listOf(a), (std::vector<CConnection*>{&ax, &ya}));
    EXPECT_EQ(a.getFirstConnection(), &ax);
    // The reverse case: the net index is -1, but the connections make the point used.
    EXPECT_FALSE(a.isUnused());

    // The list starts with an entry the point also holds, which shows that appending keeps what is
    // there and does not drop duplicates.
    ConnectionList appended{&ya};
    a.appendConnectionsTo(appended);
    EXPECT_EQ(std::vector<CConnection*>(appended.begin(), appended.end()),
              (std::vector<CConnection*>{&ya, &ax, &ya}));
}

// Two points on one side, one each, with connections to far points.
class SwapTest : public ::testing::Test {
protected:
    SwapTest()
        : a("A", Point(0, 0), 1),
          b("B", Point(10, 0), 2),
          x("X", Point(0, 5), -1),
          y("Y", Point(10, 5), -1),
          z("Z", Point(5, 5), -1),
          ax(&a, &x),
          za(&z, &a),
          by(&b, &y)
    {
    }

    // The points are declared before the connections, which attach to them during construction and
    // are destroyed ahead of them.
    CConnectionPoint a;
    CConnectionPoint b;
    CConnectionPoint x;
    CConnectionPoint y;
    CConnectionPoint z;
    CConnection ax;
    CConnection za;
    CConnection by;
};

// Net index and connection list change places, while name and location stay with the point. In
// each moved connection the end that was a becomes b and the reverse, on whichever side it stood:
// ax changes its first end, za its second, and the far ends stay.
TEST_F(SwapTest, ExchangesNetsAndConnectionsAndRepointsEnds)
{
    a.swapWith(&b);
    EXPECT_EQ(a.getData().netIndex, 2);
    EXPECT_EQ(b.getData().netIndex, 1);
    EXPECT_EQ(a.getName(), "A");
    EXPECT_EQ(a.getLocation(), Point(0, 0));
    EXPECT_EQ(listOf(a), (std::vector<CConnection*>{&by}));
    EXPECT_EQ(listOf(b), (std::vector<CConnection*>{&ax, &za}));
    EXPECT_EQ(ax.getFirst(), &b);
    EXPECT_EQ(za.getSecond(), &b);
    EXPECT_EQ(by.getFirst(), &a);
    EXPECT_EQ(by.getSecond(), &y);
}

TEST_F(SwapTest, TwiceRestoresNetsListsAndEnds)
{
    a.swapWith(&b);
    b.swapWith(&a);
    EXPECT_EQ(a.getData().netIndex, 1);
    EXPECT_EQ(b.getData().netIndex, 2);
    EXPECT_EQ(listOf(a), (std::vector<CConnection*>{&ax, &za}));
    EXPECT_EQ(listOf(b), (std::vector<CConnection*>{&by}));
    EXPECT_EQ(ax.getFirst(), &a);
    EXPECT_EQ(za.getFirst(), &z);
    EXPECT_EQ(za.getSecond(), &a);
    EXPECT_EQ(by.getFirst(), &b);
}

TEST_F(SwapTest, WithItselfChangesNothing)
{
    a.swapWith(&a);
    EXPECT_EQ(a.getData().netIndex, 1);
    EXPECT_EQ(listOf(a), (std::vector<CConnection*>{&ax, &za}));
    EXPECT_EQ(ax.getFirst(), &a);
}

TEST_F(SwapTest, JoiningConnectionEndsWithTheReceiverFirst)
{
    // This connection joins the two points being exchanged, so it stands in both lists. It starts
    // as b to a and reads a to b after the first swap, but the second swap does not turn it back:
    // the receiver of swapWith ends up first each time. The lists themselves return to their
    // starting order.
    CConnection ba(&b, &a);
    a.swapWith(&b);
    EXPECT_EQ(ba.getFirst(), &a);
    EXPECT_EQ(ba.getSecond(), &b);
    a.swapWith(&b);
    EXPECT_EQ(ba.getFirst(), &a);
    EXPECT_EQ(ba.getSecond(), &b);
    EXPECT_EQ(listOf(a), (std::vector<CConnection*>{&ax, &za, &ba}));
    EXPECT_EQ(listOf(b), (std::vector<CConnection*>{&by, &ba}));
}

TEST_F(SwapTest, MovesBothEntriesOfALoop)
{
    // A loop is listed twice by its point, once for each end. Both entries and both ends have to
    // move, or the loop would be left joining a and b.
    CConnection loop(&a, &a);
    a.swapWith(&b);
    EXPECT_EQ(loop.getFirst(), &b);
    EXPECT_EQ(loop.getSecond(), &b);
    EXPECT_EQ(listOf(b), (std::vector<CConnection*>{&ax, &za, &loop, &loop}));
}

// A net index has meaning within its component's own name table, and the exchange does not
// translate it. Index 0 stands for VCC in left, but once b holds it the name is looked up in right
// and reads GND.
TEST(CConnectionPoint, ExchangeAcrossComponentsMovesIndicesUnchanged)
{
    CComponent left("L", nullptr);
    CComponent right("R", nullptr);
    left.addNetName("VCC");
    right.addNetName("GND");
    right.addNetName("CLK");
    CConnectionPoint* a = new CConnectionPoint("A", Point(0, 0), 0);
    CConnectionPoint* b = new CConnectionPoint("B", Point(1, 0), 1);
    left.addConnectionPoint(a);
    right.addConnectionPoint(b);
    a->swapWith(b);
    EXPECT_EQ(a->getData().netIndex, 1);
    EXPECT_EQ(b->getData().netIndex, 0);
    EXPECT_EQ(b->getComponent(), &right);
    EXPECT_EQ(right.getNetName(b->getData().netIndex), "GND");
}

// Random wiring among a few points, including loops and connections joining exchanged points.
class RandomWiringTest : public ::testing::Test {
protected:
    RandomWiringTest() : random(20270101)
    {
        // The net indices come out as -1, 1, 2, 3, -1, 5, so two points share the value -1.
        for (int i = 0; i < 6; ++i) {
            points.emplace_back(new CConnectionPoint("P" + std::to_string(i), Point(i, i % 3),
                                                     i % 4 == 0 ? -1 : i));
        }
        for (int i = 0; i < 12; ++i) {
            // Both ends may be the same point, which gives a loop. The order in which the two
            // arguments are evaluated is unspecified, so the wiring can differ between compilers
            // despite the fixed seed.
            connections.emplace_back(new CConnection(pick(), pick()));
        }
    }

    CConnectionPoint* pick()
    {
        return points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(random)]
            .get();
    }

    // Every connection stands in its ends' lists, once per end, and nowhere else.
    void expectListsAgreeWithEnds() const
    {
        for (const std::unique_ptr<CConnection>& connection : connections) {
            for (const std::unique_ptr<CConnectionPoint>& point : points) {
                const ConnectionListPtr listed = point->getConnections();
                const long entries =
                    static_cast<long>(std::count(listed->begin(), listed->end(), connection.get()));
                // A loop counts 2 here and must therefore have two entries in its point's list; a
                // point that is not an end must have none.
                const long ends = (connection->getFirst() == point.get() ? 1 : 0) +
                                  (connection->getSecond() == point.get() ? 1 : 0);
                EXPECT_EQ(entries, ends) << point->getName();
            }
        }
    }

    // Members are destroyed in reverse order, so the connections go before the points they refer
    // to.
    std::mt19937 random;
    std::vector<std::unique_ptr<CConnectionPoint>> points;
    std::vector<std::unique_ptr<CConnection>> connections;
};

TEST_F(RandomWiringTest, EveryConnectionIsListedByItsEndsAfterAnyExchanges)
{
    // A multiset, because the value -1 occurs twice and both occurrences must survive. Exchanges
    // may change which point holds an index, but not the collection as a whole.
    std::multiset<int> nets;
    for (const std::unique_ptr<CConnectionPoint>& point : points) {
        nets.insert(point->getData().netIndex);
    }
    for (int step = 0; step < 200; ++step) {
        pick()->swapWith(pick());
        expectListsAgreeWithEnds();
    }
    std::multiset<int> netsAfter;
    for (const std::unique_ptr<CConnectionPoint>& point : points) {
        netsAfter.insert(point->getData().netIndex);
    }
    EXPECT_EQ(netsAfter, nets);
}

TEST_F(RandomWiringTest, ExchangeDoneTwiceRestoresAllButJoiningDirections)
{
    for (int step = 0; step < 100; ++step) {
        CConnectionPoint* a = pick();
        CConnectionPoint* b = pick();
        std::map<const CConnectionPoint*, std::pair<int, std::vector<CConnection*>>> before;
        for (const std::unique_ptr<CConnectionPoint>& point : points) {
            before[point.get()] = {point->getData().netIndex, listOf(*point)};
        }
        // Taken afresh in every step, since a joining connection may keep a changed direction from
        // an earlier one.
        std::map<const CConnection*, std::pair<CConnectionPointBase*, CConnectionPointBase*>> ends;
        for (const std::unique_ptr<CConnection>& connection : connections) {
            ends[connection.get()] = {connection->getFirst(), connection->getSecond()};
        }

        a->swapWith(b);
        a->swapWith(b);

        for (const std::unique_ptr<CConnectionPoint>& point : points) {
            EXPECT_EQ(point->getData().netIndex, before[point.get()].first);
            EXPECT_EQ(listOf(*point), before[point.get()].second);
        }
        for (const std::unique_ptr<CConnection>& connection : connections) {
            std::pair<CConnectionPointBase*, CConnectionPointBase*> expected =
                ends[connection.get()];
            // A connection between the two exchanged points ends up running from the receiver a to
            // b, whichever way it ran before. For all others, loops included, the second exchange
            // restores both ends.
            if (a != b && ((expected.first == a && expected.second == b) ||
                           (expected.first == b && expected.second == a))) {
                expected = {a, b};
            }
            EXPECT_EQ(connection->getFirst(), expected.first);
            EXPECT_EQ(connection->getSecond(), expected.second);
        }
    }
}

// Records which visit a dispatch reached, with its arguments' names.
class RecordingVisitor : public CIConPointSingleVisitor, public CIConPointDoubleVisitor {
public:
    void visit(CConnectionPointBase* point) override { record("visit", point); }
    void visitPair(CPairConnectionPoint* pair) override { record("visitPair", pair); }
    void visitSimple(CConnectionPoint* simple) override { record("visitSimple", simple); }

    void visitPairAny(CPairConnectionPoint* p, CConnectionPointBase* q) override
    {
        record("visitPairAny", p, q);
    }
    void visitPairSimple(CPairConnectionPoint* p, CConnectionPoint* q) override
    {
        record("visitPairSimple", p, q);
    }
    void visitPairPair(CPairConnectionPoint* p, CPairConnectionPoint* q) override
    {
        record("visitPairPair", p, q);
    }
    void visitSimpleAny(CConnectionPoint* p, CConnectionPointBase* q) override
    {
        record("visitSimpleAny", p, q);
    }
    void visitSimplePair(CConnectionPoint* p, CPairConnectionPoint* q) override
    {
        record("visitSimplePair", p, q);
    }
    void visitSimpleSimple(CConnectionPoint* p, CConnectionPoint* q) override
    {
        record("visitSimpleSimple", p, q);
    }

    // Holds the latest visit only, since each one overwrites it.
    std::string heard;

private:
    // Visits with one argument leave q null, and the text then has a single name. A pair answers
    // its first member's name, so the pair p below appears as P1.
    void record(const std::string& what, CConnectionPointBase* p, CConnectionPointBase* q = nullptr)
    {
        heard = what + "(" + p->getName() + (q ? ", " + q->getName() : std::string()) + ")";
    }
};

TEST(CConnectionPoint, DispatchesByKindWithTheArgumentFirst)
{
    CConnectionPoint s1("S1", Point(0, 0), -1);
    CConnectionPoint s2("S2", Point(1, 0), -1);
    CConnectionPoint p1("P1", Point(2, 0), -1);
    CConnectionPoint p2("P2", Point(3, 0), -1);
    CConnectionPoint q1("Q1", Point(4, 0), -1);
    CConnectionPoint q2("Q2", Point(5, 0), -1);
    CPairConnectionPoint p(&p1, &p2, -1);
    CPairConnectionPoint q(&q1, &q2, -1);

    struct Row {
        CConnectionPointBase* receiver;
        CConnectionPointBase* argument;
        const char* acceptDouble;
        const char* acceptAsFirst;
    };
    // In acceptDouble the argument comes first and the method matches both kinds: s1 receiving p
    // gives visitPairSimple(P1, S1). In acceptAsFirst the receiver comes first and its kind alone
    // picks the method, the other point being passed as any kind: the same row gives
    // visitSimpleAny(S1, P1).
    const Row rows[] = {
        {&s1, &s2, "visitSimpleSimple(S2, S1)", "visitSimpleAny(S1, S2)"},
        {&s1, &p, "visitPairSimple(P1, S1)", "visitSimpleAny(S1, P1)"},
        {&p, &s1, "visitSimplePair(S1, P1)", "visitPairAny(P1, S1)"},
        {&p, &q, "visitPairPair(Q1, P1)", "visitPairAny(P1, Q1)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.acceptDouble);
        RecordingVisitor visitor;
        row.receiver->acceptDouble(row.argument, visitor);
        EXPECT_EQ(visitor.heard, row.acceptDouble);
        row.receiver->acceptAsFirst(row.argument, visitor);
        EXPECT_EQ(visitor.heard, row.acceptAsFirst);
    }

    RecordingVisitor visitor;
    s1.accept(visitor);
    EXPECT_EQ(visitor.heard, "visitSimple(S1)");
    p.accept(visitor);
    EXPECT_EQ(visitor.heard, "visitPair(P1)");
}

// Only visit is overridden: every kind reaches it.
class FallbackVisitor : public CIConPointSingleVisitor {
public:
    void visit(CConnectionPointBase* point) override { visited.push_back(point); }
    std::vector<CConnectionPointBase*> visited;
};

// The visitor's methods for pairs, for single points and for other points all lead to visit unless
// overridden. visitOther is called directly here, while the other two are reached through accept.
TEST(CIConPointSingleVisitor, PassesEveryKindOnToVisit)
{
    CConnectionPoint s("S", Point(0, 0), -1);
    CPairConnectionPoint p(&s, &s, -1);
    FallbackVisitor visitor;
    s.accept(visitor);
    p.accept(visitor);
    visitor.visitOther(&s);
    EXPECT_EQ(visitor.visited, (std::vector<CConnectionPointBase*>{&s, &p, &s}));
}

}  // namespace
}  // namespace data
}  // namespace dtwst2
