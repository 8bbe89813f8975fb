/*
 * Tests the geometric predicates behind wire crossings, and then the counting of crossing pairs
 * over whole connection lists. Tables worked out by hand pin the predicates, above all where
 * segments touch or coordinates reach the limits of int. The counts are compared with slower
 * references that test pair after pair: one comes from the bench helpers, the other, countExactly,
 * works in 128-bit arithmetic within this file. Random layouts reach both sides through
 * RandomConnections, which must outlive the list it hands out.
 */
#include "swapengine/model/connectionCrossing.h"

#include "bench/ModelBuilder.h"
#include "bench/ModelGenerator.h"
#include "bench/SeededRandom.h"
#include "bench/allPairsCrossings.h"
#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace dtwst2 {
namespace data {
namespace {

using geometry::Point;
using geometry::Rect;

// A Rect is given here by two opposite corners, and its border belongs to it: boxes sharing just
// the corner (1, 1) overlap, while a gap of one unit separates them. The last row has a single
// point on a flat box, the shape a horizontal connection's bounding box takes.
TEST(RectsOverlap, CountsTouchingBordersAsOverlap)
{
    struct Row {
        Rect r;
        Rect s;
        bool overlap;
    };
    const Row rows[] = {
        {Rect(0, 0, 2, 2), Rect(1, 1, 3, 3), true},
        {Rect(0, 0, 1, 1), Rect(1, 1, 2, 2), true},
        {Rect(0, 0, 1, 1), Rect(2, 0, 3, 1), false},
        {Rect(0, 0, 1, 1), Rect(0, 2, 1, 3), false},
        {Rect(0, 0, 4, 4), Rect(1, 1, 2, 2), true},
        {Rect(3, 0, 3, 0), Rect(0, 0, 5, 0), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.r << " " << row.s);
        EXPECT_EQ(rectsOverlap(row.r, row.s), row.overlap);
        // Overlap is symmetric, so swapping the arguments must not change the answer.
        EXPECT_EQ(rectsOverlap(row.s, row.r), row.overlap);
    }
}

// The sign is that of twice the triangle's signed area. For (0,0), (1,0), (0,1) it is +1; swapping
// the last two points turns it into -1; three points on one line give 0, which counts as
// non-negative.
TEST(HasNonNegativeArea, CountsCollinearAsNonNegative)
{
    EXPECT_TRUE(hasNonNegativeArea(Point(0, 0), Point(1, 0), Point(0, 1)));
    EXPECT_FALSE(hasNonNegativeArea(Point(0, 0), Point(0, 1), Point(1, 0)));
    EXPECT_TRUE(hasNonNegativeArea(Point(0, 0), Point(1, 1), Point(2, 2)));
    // Products beyond 32 bits: the sum is taken in 64 bits.
    EXPECT_TRUE(hasNonNegativeArea(Point(0, 0), Point(100000, 0), Point(0, 100000)));
    EXPECT_FALSE(hasNonNegativeArea(Point(0, 0), Point(0, 100000), Point(100000, 0)));
    EXPECT_TRUE(hasNonNegativeArea(Point(INT_MAX, 0), Point(0, 1), Point(0, 0)));
    EXPECT_FALSE(hasNonNegativeArea(Point(INT_MAX, 0), Point(0, 0), Point(0, 1)));
    // Differences of 33 bits and products beyond 64: the sign is still exact.
    EXPECT_TRUE(hasNonNegativeArea(Point(INT_MIN, 0), Point(INT_MIN, 0), Point(0, INT_MIN)));
    // Three corners of the whole range: with D = 2^32 - 1, twice the area is D * D, more than a
    // signed 64-bit integer holds.
    EXPECT_TRUE(hasNonNegativeArea(Point(INT_MIN, INT_MIN), Point(INT_MAX, INT_MIN),
                                   Point(INT_MAX, INT_MAX)));
    EXPECT_FALSE(hasNonNegativeArea(Point(INT_MIN, INT_MIN), Point(INT_MAX, INT_MAX),
                                    Point(INT_MAX, INT_MIN)));
    // The three points lie on y = x, so the exact area is 0; a rounding error towards the negative
    // side would show here.
    EXPECT_TRUE(hasNonNegativeArea(Point(INT_MIN, INT_MIN), Point(0, 0), Point(INT_MAX, INT_MAX)));
    // One unit off the diagonal of the whole range, on either side.
    EXPECT_TRUE(hasNonNegativeArea(Point(INT_MIN, INT_MIN), Point(INT_MAX, INT_MAX),
                                   Point(INT_MAX - 1, INT_MAX)));
    // With D = 2^32 - 1 the two products are D * (D - 1) and D * D. They differ by just D although
    // each nearly fills 64 bits, and the result must come out as -D.
    EXPECT_FALSE(hasNonNegativeArea(Point(INT_MIN, INT_MIN), Point(INT_MAX, INT_MAX),
                                    Point(INT_MAX, INT_MAX - 1)));
}

// Two connections between fresh points at the given locations.
struct CrossingRow {
    // Becomes the test's name once characters other than letters and digits are replaced, so two
    // rows must still differ after that.
    const char* what;
    Point a1, a2, b1, b2;
    bool cross;
};

// The test names show the row by its ends, not by its bytes, which hold a pointer.
void PrintTo(const CrossingRow& row, std::ostream* out)
{
    *out << row.a1 << "-" << row.a2 << " with " << row.b1 << "-" << row.b2
         << (row.cross ? " cross" : " do not cross");
}

class ConnectionsCrossTest : public ::testing::TestWithParam<CrossingRow> {};

// Wraps plain coordinates into connection objects. The connections are declared after the points
// they refer to, so they are destroyed before them.
bool crossOf(const Point& a1, const Point& a2, const Point& b1, const Point& b2)
{
    CConnectionPoint pa1(a1), pa2(a2), pb1(b1), pb2(b2);
    const CConnection a(&pa1, &pa2);
    const CConnection b(&pb1, &pb2);
    return connectionsCross(&a, &b);
}

TEST_P(ConnectionsCrossTest, FollowsTheSideRule)
{
    const CrossingRow& row = GetParam();
    // The predicate on coordinates and the one on connection objects must give the same answer for
    // a row.
    EXPECT_EQ(segmentsIntersect(row.a1, row.a2, row.b1, row.b2), row.cross);
    EXPECT_EQ(crossOf(row.a1, row.a2, row.b1, row.b2), row.cross);
    // Exchanging the two connections must not matter. Exchanging the ends of one connection may,
    // when the segments merely touch.
    EXPECT_EQ(crossOf(row.b1, row.b2, row.a1, row.a2), row.cross) << "order of the connections";
}

// Where segments touch, the order of the ends decides. From (0,0)-(1,0), the segment (0,-1)-(0,0)
// starts on the negative side and ends on the line, which counts as non-negative, so the pair
// crosses. Turned round to (0,0)-(0,-1), its line has both (0,0) at 0 and (1,0) at +1 on the
// non-negative side, so it doesn't. Collinear points all give 0 and never cross.
const CrossingRow crossingRows[] = {
    {"diagonals", Point(0, 0), Point(2, 2), Point(0, 2), Point(2, 0), true},
    {"diagonals, first reversed", Point(2, 2), Point(0, 0), Point(0, 2), Point(2, 0), true},
    {"diagonals, second reversed", Point(0, 0), Point(2, 2), Point(2, 0), Point(0, 2), true},
    {"same ends", Point(0, 0), Point(3, 1), Point(0, 0), Point(3, 1), false},
    {"same ends reversed", Point(0, 0), Point(3, 1), Point(3, 1), Point(0, 0), false},
    {"collinear overlapping", Point(0, 0), Point(4, 0), Point(2, 0), Point(6, 0), false},
    {"parallel", Point(0, 0), Point(4, 0), Point(0, 1), Point(4, 1), false},
    {"shared first end", Point(0, 0), Point(1, 0), Point(0, 0), Point(0, -1), false},
    {"meeting end to start", Point(0, 0), Point(1, 0), Point(0, -1), Point(0, 0), true},
    {"meeting from above", Point(0, 0), Point(1, 0), Point(0, 1), Point(0, 0), false},
    {"T-junction below", Point(0, 0), Point(2, 0), Point(1, 0), Point(1, -1), true},
    {"T-junction above", Point(0, 0), Point(2, 0), Point(1, 0), Point(1, 1), false},
    {"apart", Point(0, 0), Point(1, 1), Point(5, 5), Point(6, 4), false},
    {"boxes overlap only", Point(0, 0), Point(4, 4), Point(3, 0), Point(4, 1), false},
    {"large coordinates", Point(-2000000000, -2000000000), Point(2000000000, 2000000000),
     Point(-2000000000, 2000000000), Point(2000000000, -2000000000), true},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConnectionsCrossTest, ::testing::ValuesIn(crossingRows),
                         [](const ::testing::TestParamInfo<CrossingRow>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c) {
                                 // GoogleTest accepts only letters, digits and underscores in
                                 // these names: "diagonals, first reversed" becomes
                                 // "diagonals__first_reversed". The cast is needed because isalnum
                                 // is undefined for negative char values.
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

// Connections between fresh points whose locations one rule draws; owns points and connections.
class RandomConnections {
public:
    // Calls draw exactly twice for a connection, first end before second, so a rule that keeps a
    // counter can place chosen points.
    RandomConnections(std::size_t count, const std::function<Point()>& draw)
    {
        for (std::size_t i = 0; i < count; ++i) {
            points_.emplace_back(new CConnectionPoint(draw()));
            points_.emplace_back(new CConnectionPoint(draw()));
            // The connection refers to the two points just added. They are separate heap objects,
            // so their addresses survive the growth of points_.
            connections_.emplace_back(
                new CConnection(points_[points_.size() - 2].get(), points_.back().get()));
            list_.push_back(connections_.back().get());
        }
    }

    // The list holds plain pointers into this object and is usable just as long as the object
    // lives.
    const ConnectionList& list() const { return list_; }

private:
    // Declared before the connections so that the points are destroyed after them.
    std::vector<std::unique_ptr<CConnectionPoint> > points_;
    std::vector<std::unique_ptr<CConnection> > connections_;
    ConnectionList list_;
};

// 93,000 wires that all cross have 4,324,453,500 crossing pairs; the stress step counts them,
// which takes too long for a test here.
static_assert(std::is_same<decltype(countCrossings(ConnectionList())), std::uint64_t>::value,
              "crossings are counted in 64 bits");

// Small coordinate ranges force coincident ends and overlaps, which a scattered layout would
// rarely produce. The other layouts press on the integer limits or stand for ordinary input.
TEST(CountCrossings, AgreesWithTestingAllPairsOnDegenerateLayouts)
{
    // One generator serves all layouts in turn, so adding or moving a layout changes the models of
    // those that follow.
    bench::SeededRandom random(7);
    const int extremes[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
    const auto extreme = [&random, &extremes]() {
        return extremes[random.below(sizeof extremes / sizeof extremes[0])];
    };
    struct Layout {
        const char* what;
        std::function<Point()> draw;
    };
    const Layout layouts[] = {
        // Coincident ends, zero-length connections, shared ends, collinear runs.
        {"tiny grid", [&]() { return Point(random.between(0, 3), random.between(0, 3)); }},
        {"one slanted line",
         [&]() {
             // The points lie on y = 2x + 1, from (-5, -9) to (5, 11). Points of one line all
             // count as non-negative, so under the side rule no pair here crosses, however much
             // the connections overlap.
             const int t = random.between(-5, 5);
             return Point(t, 2 * t + 1);
         }},
        {"one vertical line", [&]() { return Point(4, random.between(-6, 6)); }},
        {"two horizontal lines",
         [&]() { return Point(random.between(0, 9), random.between(0, 1) * 3); }},
        {"extreme coordinates", [&]() { return Point(extreme(), extreme()); }},
        {"full range",
         [&]() {
             return Point(random.between(INT_MIN, INT_MAX), random.between(INT_MIN, INT_MAX));
         }},
        {"wide scatter",
         [&]() { return Point(random.between(-1000, 1000), random.between(-1000, 1000)); }},
    };
    for (const Layout& layout : layouts) {
        for (int model = 0; model < 40; ++model) {
            SCOPED_TRACE(::testing::Message() << layout.what << ", model " << model);
            const RandomConnections connections(random.below(60), layout.draw);
            EXPECT_EQ(countCrossings(connections.list()),
                      bench::countCrossingsOfAllPairs(connections.list()));
        }
    }
}

// Twice an area is a sum of three products, each below 2^63 in size, which can exceed 64 bits but
// fits easily in 128. __extension__ keeps pedantic builds from warning about the non-standard
// type.
__extension__ typedef __int128 Exact;

// Twice the signed area of a, b, c, a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y),
// exactly.
Exact exactTwiceArea(const Point& a, const Point& b, const Point& c)
{
    // The conversion comes before the subtraction on purpose: INT_MAX - INT_MIN in plain int would
    // overflow.
    return Exact(a.x()) * (Exact(b.y()) - c.y()) + Exact(b.x()) * (Exact(c.y()) - a.y()) +
           Exact(c.x()) * (Exact(a.y()) - b.y());
}

// The crossing rule worked out exactly: overlapping boxes, then each segment's ends on
// different sides of the other's line, a point on a line counting as the non-negative side.
bool crossExactly(const Point& a1, const Point& a2, const Point& b1, const Point& b2)
{
    // The boxes are apart when the larger of the lower bounds exceeds the smaller of the upper
    // bounds. For x ranges 0..2 and 2..5 both are 2, so touching boxes pass on to the side test.
    if (std::max(std::min(a1.x(), a2.x()), std::min(b1.x(), b2.x())) >
            std::min(std::max(a1.x(), a2.x()), std::max(b1.x(), b2.x())) ||
        std::max(std::min(a1.y(), a2.y()), std::min(b1.y(), b2.y())) >
            std::min(std::max(a1.y(), a2.y()), std::max(b1.y(), b2.y()))) {
        return false;
    }
    return (exactTwiceArea(b1, b2, a1) >= 0) != (exactTwiceArea(b1, b2, a2) >= 0) &&
           (exactTwiceArea(a1, a2, b1) >= 0) != (exactTwiceArea(a1, a2, b2) >= 0);
}

// The reference count: j starts after i, so a pair is visited once and n connections take n * (n -
// 1) / 2 tests. Suitable for small lists.
std::uint64_t countExactly(const ConnectionList& connections)
{
    std::uint64_t crossings = 0;
    for (ConnectionList::const_iterator i = connections.begin(); i != connections.end(); ++i) {
        for (ConnectionList::const_iterator j = std::next(i); j != connections.end(); ++j) {
            crossings += crossExactly((*i)->getFirst()->getLocation(),
                                      (*i)->getSecond()->getLocation(),
                                      (*j)->getFirst()->getLocation(),
                                      (*j)->getSecond()->getLocation());
        }
    }
    return crossings;
}

TEST(CountCrossings, CountsExactlyNearTheCornersOfTheRange)
{
    // Ends within a few units, or within a million, of the four corners: the differences and
    // products of opposite corners need more than 32 and 64 bits.
    bench::SeededRandom random(11);
    // With a reach of 3 a corner has at most 16 distinct points, so shared ends are frequent; with
    // a million they are rare.
    for (const int reach : {3, 1000000}) {
        const auto nearCorner = [&random, reach]() {
            const int dx = random.between(0, reach);
            const int dy = random.between(0, reach);
            // Offsets are added to INT_MIN and subtracted from INT_MAX, so the coordinates stay
            // within int.
            return Point(random.below(2) ? INT_MIN + dx : INT_MAX - dx,
                         random.below(2) ? INT_MIN + dy : INT_MAX - dy);
        };
        for (int model = 0; model < 40; ++model) {
            SCOPED_TRACE(::testing::Message() << "reach " << reach << ", model " << model);
            const RandomConnections connections(random.below(40), nearCorner);
            // Reverses the order of the connections but not the ends within them, which could
            // change the result for touching segments.
            const ConnectionList reversed(connections.list().rbegin(), connections.list().rend());
            const std::uint64_t expected = countExactly(connections.list());
            EXPECT_EQ(countCrossings(connections.list()), expected);
            EXPECT_EQ(countCrossings(reversed), expected) << "connections in reverse order";
            // Checks the reference itself: its rule must be symmetric, or the comparison above
            // would prove little.
            EXPECT_EQ(countExactly(reversed), expected);
        }
    }
}

TEST(CountCrossings, ModelStatisticsAgreeWithTestingAllPairsOnEveryLayoutFamily)
{
    for (bench::LayoutFamily family : bench::allFamilies()) {
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(::testing::Message() << bench::familyName(family) << ", seed " << seed);
            const bench::SBuiltModel built =
                bench::buildModel(bench::generateModel(family, 300, seed), nullptr);
            // Here the count is read from the statistics of a built model, and the reference runs
            // over the connections the builder returned with it.
            EXPECT_EQ(built.model->getStatistics().crossingCount,
                      bench::countCrossingsOfAllPairs(built.connections));
        }
    }
}

TEST(CountCrossings, CountsEachCrossingPairOnceWhateverTheListOrder)
{
    // Three connections that all cross each other, listed right to left, plus one far away.
    const Point ends[][2] = {{Point(4, -1), Point(4, 5)},
                             {Point(0, 4), Point(6, 0)},
                             {Point(0, 0), Point(6, 6)},
                             {Point(100, 100), Point(90, 110)}};
    // Call number k yields ends[k / 2][k % 2], so calls 0 and 1 give the ends of the first
    // connection. This relies on the drawing order of RandomConnections.
    std::size_t next = 0;
    const RandomConnections connections(4, [&]() {
        const Point end = ends[next / 2][next % 2];
        ++next;
        return end;
    });
    // The vertical at x = 4 meets the falling line at y = 4/3 and the diagonal at y = 4, and those
    // two meet at x = 2.4: three of the six pairs.
    EXPECT_EQ(countCrossings(connections.list()), 3u);
    EXPECT_EQ(countCrossings(ConnectionList()), 0u);
}

}  // namespace
}  // namespace data
}  // namespace dtwst2
