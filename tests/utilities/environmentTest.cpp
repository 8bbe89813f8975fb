/*
 * Checks reading, setting and listing environment variables, and splitting a variable into path
 * entries. The environment belongs to the whole process, so the tests share it; they prepare their
 * variables through the fixture's guard and then call the functions under test. Variables expected
 * to be absent are unset explicitly, because the process may have inherited them.
 */
#include "utilities/environment.h"

#include "tests/utilities/ProcessStateGuards.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace utilities {
namespace {

// Walks the list through its iterators and copies each entry into a string of its own, so whole
// lists can be compared at once.
std::vector<std::string> entriesOf(const EnvPathList& list)
{
    return std::vector<std::string>(list.entries.begin(), list.entries.end());
}

class EnvironmentTest : public ::testing::Test {
protected:
    // googletest builds a new fixture object for each test, so each test has its own guard.
    testing_support::EnvironmentGuard environment;
};

TEST_F(EnvironmentTest, GetEnvAnswersTheRawValueOrEmpty)
{
    environment.set("UTIL_TEST_A", "  x  ");
    environment.unset("UTIL_TEST_B");
    EXPECT_EQ("  x  ", getEnv("UTIL_TEST_A"));
    EXPECT_EQ("", getEnv("UTIL_TEST_B"));
}

TEST_F(EnvironmentTest, ReadEnvTrimsAndTellsWhetherTheVariableIsSet)
{
    environment.set("UTIL_TEST_A", "  x  ");
    environment.set("UTIL_TEST_SPACES", "   ");
    environment.unset("UTIL_TEST_B");
    // The sentinel separates two cases: a variable holding only blanks answers true and empties
    // the output, while an unset one answers false and leaves the output alone.
    std::string value = "sentinel";
    EXPECT_TRUE(readEnv("UTIL_TEST_A", value));
    EXPECT_EQ("x", value);
    EXPECT_TRUE(readEnv("UTIL_TEST_SPACES", value));
    EXPECT_EQ("", value);
    value = "sentinel";
    EXPECT_FALSE(readEnv("UTIL_TEST_B", value));
    EXPECT_EQ("sentinel", value);
}

TEST_F(EnvironmentTest, SetEnvSetsAndAnEmptyValueRemoves)
{
    environment.unset("UTIL_TEST_A");
    EXPECT_TRUE(setEnv("UTIL_TEST_A", "value"));
    EXPECT_EQ("value", getEnv("UTIL_TEST_A"));
    EXPECT_TRUE(setEnv("UTIL_TEST_A", ""));
    std::string value;
    // readEnv is needed to prove the removal, since getEnv answers an empty string both for an
    // unset and for an empty variable.
    EXPECT_FALSE(readEnv("UTIL_TEST_A", value));
    EXPECT_FALSE(setEnv("", "x"));
}

TEST_F(EnvironmentTest, EnvironmentBlockFilesUpperCasedNamesFirstEntryWins)
{
    environment.set("UTIL_TEST_EQ", "a=b");
    environment.set("util_test_mixed", "lower");
    // The map may arrive with entries, and those win over the environment.
    std::map<std::string, std::string> variables = {{"UTIL_TEST_KEPT", "caller"}};
    environment.set("UTIL_TEST_KEPT", "environment");
    ASSERT_TRUE(environmentBlock(variables));
    EXPECT_EQ("a=b", variables["UTIL_TEST_EQ"]);
    EXPECT_EQ("lower", variables["UTIL_TEST_MIXED"]);
    // count is used because operator[] would insert the missing name.
    EXPECT_EQ(0u, variables.count("util_test_mixed"));
    EXPECT_EQ("caller", variables["UTIL_TEST_KEPT"]);
}

TEST_F(EnvironmentTest, EnvironmentBlockKeepsTheFirstOfTwoSpellings)
{
    environment.unset("Util_Test_Case");
    environment.unset("UTIL_TEST_CASE");
    // Both spellings are unset first, because one that already existed could keep its old place in
    // the block, and the earlier place decides which value wins.
    environment.set("Util_Test_Case", "x");
    environment.set("UTIL_TEST_CASE", "y");
    std::map<std::string, std::string> variables;
    ASSERT_TRUE(environmentBlock(variables));
    EXPECT_EQ("x", variables["UTIL_TEST_CASE"]);
}

TEST_F(EnvironmentTest, EnvPathListSkipsEmptyEntries)
{
    environment.set("UTIL_TEST_LIST", ";a;;b;");
    const EnvPathList list("UTIL_TEST_LIST");
    EXPECT_EQ(";a;;b;", list.value);
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), entriesOf(list));

    environment.unset("UTIL_TEST_NONE");
    EXPECT_TRUE(entriesOf(EnvPathList("UTIL_TEST_NONE")).empty());
}

TEST_F(EnvironmentTest, EnvPathListCopiesWalkTheirOwnText)
{
    environment.set("UTIL_TEST_LIST", "first;second");
    environment.set("UTIL_TEST_OTHER", "x");
    std::unique_ptr<EnvPathList> original(new EnvPathList("UTIL_TEST_LIST"));
    const EnvPathList copy(*original);
    EnvPathList assigned("UTIL_TEST_OTHER");
    assigned = *original;
    // Destroying the original first exposes copies whose entries still point into its text instead
    // of their own.
    original.reset();
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), entriesOf(copy));
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), entriesOf(assigned));
}

TEST_F(EnvironmentTest, SleepReturns)
{
    EXPECT_NO_THROW(sleepMs(1));
}

}  // namespace
}  // namespace utilities
