/*
 * Checks the user name, home, profile and working directories that are read from the environment
 * and the system. Several of these answers are cached for the process, so both fixtures empty the
 * caches before and after each test. Drives C and D lead to the same scratch directory, which lets
 * the tests see on disk what a profile lookup creates.
 */
#include "utilities/locations.h"

#include "utilities/platform/process.h"
#include "tests/utilities/ProcessStateGuards.h"
#include "tests/utilities/ScratchDirectory.h"

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

namespace utilities {
namespace {

class LocationsTest : public ::testing::Test {
protected:
    LocationsTest()
    {
        resetLocationCaches();
        scratch.mapDrive('D');
        // The fallback profile lies below c:\windows, so C has to be mapped too, or the lookup
        // would leave the scratch directory.
        scratch.mapDrive('C');
    }
    ~LocationsTest() override { resetLocationCaches(); }

    // Asks the platform layer directly, giving an expected value that does not pass through the
    // cache under test.
    static std::string systemUser()
    {
        std::string name;
        platform::userName(1024, name);
        return name;
    }

    testing_support::EnvironmentGuard environment;
    testing_support::ScratchDirectory scratch;
};

TEST_F(LocationsTest, UserNameIsTheSystemsAndCached)
{
    EXPECT_FALSE(userName().empty());
    EXPECT_EQ(systemUser(), userName());
}

TEST_F(LocationsTest, HomeDirectoryIsNativeAndCachedOnceNotEmpty)
{
    environment.unset("HOME");
    // An empty answer is not kept, so setting HOME afterwards still takes effect. The first
    // non-empty value is trimmed, turned to backslashes and then kept against later changes.
    EXPECT_EQ("", homeDirectory());
    environment.set("HOME", "  D:/home/user  ");
    EXPECT_EQ("D:\\home\\user", homeDirectory());
    environment.set("HOME", "D:/elsewhere");
    EXPECT_EQ("D:\\home\\user", homeDirectory());
}

TEST_F(LocationsTest, ProfileDirectoryFromUserProfileIsCreated)
{
    environment.set("USERPROFILE", "D:\\profile");
    EXPECT_EQ("D:\\profile", userProfileDirectory());
    EXPECT_TRUE(boost::filesystem::is_directory(scratch / "profile"));
    environment.set("USERPROFILE", "D:\\other");
    EXPECT_EQ("D:\\profile", userProfileDirectory());
}

TEST_F(LocationsTest, ProfileDirectoryFallsBackToTheWindowsDirectory)
{
    // A value of blanks only counts as not set.
    environment.set("USERPROFILE", "   ");
    scratch.makeDirectory("windows/Profiles");
    EXPECT_EQ("c:\\windows\\Profiles\\" + systemUser(), userProfileDirectory());
    EXPECT_TRUE(boost::filesystem::is_directory(scratch / ("windows/Profiles/" + systemUser())));
}

TEST_F(LocationsTest, ProfileDirectoryWithAMissingParentThrowsOnceThenAnswersThePath)
{
    environment.unset("USERPROFILE");
    // windows/Profiles was not created here, so making the user's directory below it fails. The
    // second call returns the path without trying again.
    EXPECT_THROW(userProfileDirectory(), boost::filesystem::filesystem_error);
    EXPECT_EQ("c:\\windows\\Profiles\\" + systemUser(), userProfileDirectory());
}

TEST_F(LocationsTest, WorkingDirectoriesSplitWdir)
{
    environment.unset("WDIR");
    EXPECT_TRUE(workingDirectories().empty());
    environment.set("WDIR", " a;b\\c ");
    EXPECT_EQ((PathList{Path("a"), Path("b/c")}), workingDirectories());
    environment.set("WDIR", "a;;b");
    // Empty entries between semicolons are kept as empty paths. WDIR is read anew on each call, as
    // the changing answers show.
    EXPECT_EQ((PathList{Path("a"), Path(), Path("b")}), workingDirectories());
}

class LocationsShareTest : public testing_support::NetworkShareTest {
protected:
    LocationsShareTest() { resetLocationCaches(); }
    ~LocationsShareTest() override { resetLocationCaches(); }

    testing_support::EnvironmentGuard environment;
};

TEST_F(LocationsShareTest, AProfileOnANetworkNameIsNotMadeLocally)
{
    environment.set("USERPROFILE", shareName("profile"));
    EXPECT_THROW(userProfileDirectory(), boost::filesystem::filesystem_error);
}

}  // namespace
}  // namespace utilities
