/*
 * Checks that the total length adds lengths already rounded per connection.
 */
#include "swapengine/model/connectionLength.h"

#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPoint.h"

#include <gtest/gtest.h>

namespace dtwst2 {
namespace data {
namespace {

using geometry::Point;

TEST(TotalLength, SumsRoundedLengths)
{
    CConnectionPoint origin(Point(0, 0));
    CConnectionPoint diagonal(Point(1, 1));
    CConnection there(&origin, &diagonal);
    CConnection back(&diagonal, &origin);
    // Each length is sqrt(2), about 1.41, and rounds to 1; rounding the sum 2.83 instead would
    // give 3.
    EXPECT_EQ(getTotalLength(ConnectionList{&there, &back}), 2.0);
    EXPECT_EQ(getTotalLength(ConnectionList()), 0.0);
}

}  // namespace
}  // namespace data
}  // namespace dtwst2
