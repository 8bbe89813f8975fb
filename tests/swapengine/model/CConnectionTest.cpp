/*
 * Checks how a connection attaches to its ends, measures itself, swaps an end for another and
 * answers the opposite one.
 */
#include "swapengine/model/CConnection.h"

#include "swapengine/model/CConnectionPoint.h"

#include <gtest/gtest.h>

namespace dtwst2 {
namespace data {
namespace {

using geometry::Point;

class ConnectionTest : public ::testing::Test {
protected:
    ConnectionTest()
        : a("A", Point(0, 0), -1), b("B", Point(3, 4), -1), c("C", Point(1, 1), -1), ab(&a, &b)
    {
    }

    CConnectionPoint a;
    CConnectionPoint b;
    CConnectionPoint c;
    CConnection ab;
};

TEST_F(ConnectionTest, AttachesItselfToBothEnds)
{
    EXPECT_EQ(ab.getFirst(), &a);
    EXPECT_EQ(ab.getSecond(), &b);
    EXPECT_EQ(a.getFirstConnection(), &ab);
    EXPECT_EQ(b.getFirstConnection(), &ab);
}

TEST_F(ConnectionTest, MeasuresTheRoundedDistanceOfItsEnds)
{
    EXPECT_EQ(ab.getLength(), 5.0);
    ab.setSecond(&c);
    // The distance from (0, 0) to (1, 1) is about 1.41 and is rounded to 1. It follows the ends as
    // they are now, not as they were at construction.
    EXPECT_EQ(ab.getLength(), 1.0);
}

TEST_F(ConnectionTest, ReplacesOneEndOnly)
{
    ab.replaceEnd(&b, &c);
    EXPECT_EQ(ab.getFirst(), &a);
    EXPECT_EQ(ab.getSecond(), &c);
    // b is no longer an end, so nothing is replaced.
    ab.replaceEnd(&b, &a);
    EXPECT_EQ(ab.getFirst(), &a);
    EXPECT_EQ(ab.getSecond(), &c);
    // Replacing an end leaves the points' lists alone: b still lists the connection it has lost.
    EXPECT_EQ(b.getFirstConnection(), &ab);

    CConnection loop(&a, &a);
    // One call replaces one end, the first that matches, so a loop needs two calls to move
    // entirely.
    loop.replaceEnd(&a, &b);
    EXPECT_EQ(loop.getFirst(), &b);
    EXPECT_EQ(loop.getSecond(), &a);
}

TEST_F(ConnectionTest, AnswersTheOtherEnd)
{
    EXPECT_EQ(ab.getOtherEnd(&a), &b);
    EXPECT_EQ(ab.getOtherEnd(&b), &a);
    EXPECT_EQ(ab.getOtherEnd(&c), nullptr);
    ab.setFirst(&c);
    EXPECT_EQ(ab.getOtherEnd(&c), &b);
    EXPECT_EQ(ab.getOtherEnd(&a), nullptr);
}

}  // namespace
}  // namespace data
}  // namespace dtwst2
