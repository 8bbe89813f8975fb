/*
 * Exercises the variable functions on the real process environment, with a guard object created
 * before the variable is touched.
 */
#include "utilities/platform/environment.h"

#include "tests/utilities/ProcessStateGuards.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace utilities {
namespace platform {
namespace {

TEST(PlatformEnvironmentTest, SetsReadsAndRemovesVariables)
{
    testing_support::EnvironmentGuard guard;
    guard.unset("UTILITIES_TEST_VARIABLE");
    // A failed read must leave the output alone, which the sentinel text shows.
    std::string value = "untouched";
    EXPECT_FALSE(readVariable("UTILITIES_TEST_VARIABLE", value));
    EXPECT_EQ("untouched", value);

    // The value holds a '=' itself, so its listed entry has two and the name ends at the first.
    ASSERT_TRUE(setVariable("UTILITIES_TEST_VARIABLE", "a=b"));
    ASSERT_TRUE(readVariable("UTILITIES_TEST_VARIABLE", value));
    EXPECT_EQ("a=b", value);
    const std::vector<std::string> entries = environmentEntries();
    EXPECT_NE(entries.end(), std::find(entries.begin(), entries.end(), "UTILITIES_TEST_VARIABLE=a=b"));

    // Setting an empty value counts as removal: the next read fails instead of giving "".
    ASSERT_TRUE(setVariable("UTILITIES_TEST_VARIABLE", ""));
    EXPECT_FALSE(readVariable("UTILITIES_TEST_VARIABLE", value));
}

TEST(PlatformEnvironmentTest, RefusesNamesTheSystemCannotHold)
{
    EXPECT_FALSE(setVariable("", "x"));
    EXPECT_FALSE(setVariable("A=B", "x"));
}

}  // namespace
}  // namespace platform
}  // namespace utilities
