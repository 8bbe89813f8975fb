#include "swapengine/model/connectionCrossing.h"

#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPoint.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <string>

namespace dtwst2 {
namespace data {
namespace {

using geometry::Point;
using geometry::Rect;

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
        EXPECT_EQ(rectsOverlap(row.s, row.r), row.overlap);
    }
}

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
}

// Two connections between fresh points at the given locations.
struct CrossingRow {
    const char* what;
    Point a1, a2, b1, b2;
    bool cross;
};

class ConnectionsCrossTest : public ::testing::TestWithParam<CrossingRow> {};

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
    EXPECT_EQ(segmentsIntersect(row.a1, row.a2, row.b1, row.b2), row.cross);
    EXPECT_EQ(crossOf(row.a1, row.a2, row.b1, row.b2), row.cross);
    EXPECT_EQ(crossOf(row.b1, row.b2, row.a1, row.a2), row.cross) << "order of the connections";
}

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
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace data
}  // namespace dtwst2
