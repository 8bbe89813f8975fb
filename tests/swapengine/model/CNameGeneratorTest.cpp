/*
 * Checks that generated names are a fixed prefix followed by a rising number.
 */
#include "swapengine/model/CNameGenerator.h"

#include <gtest/gtest.h>

namespace dtwst2 {
namespace data {
namespace {

TEST(CNameGenerator, CountsOnFromItsStart)
{
    CNameGenerator fromZero("!Z", 0);
    EXPECT_EQ(fromZero.nextName(), "!Z0");
    EXPECT_EQ(fromZero.nextName(), "!Z1");

    CNameGenerator fromBelow("K", -2);
    EXPECT_EQ(fromBelow.nextName(), "K-2");
    EXPECT_EQ(fromBelow.nextName(), "K-1");
    EXPECT_EQ(fromBelow.nextName(), "K0");

    // One below the largest 32-bit signed integer, so counting on by one still fits.
    CNameGenerator large("", 2147483646);
    EXPECT_EQ(large.nextName(), "2147483646");
}

}  // namespace
}  // namespace data
}  // namespace dtwst2
