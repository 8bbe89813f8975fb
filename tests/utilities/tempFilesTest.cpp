/*
 * Exercises the removal guard, the choice of a temporary directory and the creation of a temporary
 * file, using a scratch directory reached through both C: and D:. One fixture starts with no
 * directory variable set, so a test adds just the candidates it wants to compare. The other puts
 * network names where local ones are expected. The helpers are given drive names, while what they
 * did to a file is checked through its system path.
 */
#include "utilities/tempFiles.h"

#include "utilities/fileOperations.h"
#include "tests/utilities/ProcessStateGuards.h"
#include "tests/utilities/ScratchDirectory.h"

#include <sys/stat.h>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

namespace utilities {
namespace {

namespace fs = boost::filesystem;

class TempFilesTest : public ::testing::Test {
protected:
    TempFilesTest()
    {
        scratch.mapDrive('D');
        scratch.mapDrive('C');
        // Values inherited from the surrounding shell could otherwise outrank the fixed C:
        // candidates.
        for (const char* name : {"TMP", "TEMP", "HOMEPATH"}) {
            environment.unset(name);
        }
    }

    testing_support::EnvironmentGuard environment;
    testing_support::ScratchDirectory scratch;
};

TEST_F(TempFilesTest, GuardRemovesItsFileReadOnlyOrNot)
{
    const std::string name = scratch.writeFile("t.tmp", "x");
    setReadOnly("D:/t.tmp");
    {
        TempFileGuard guard("D:/t.tmp");
    }
    EXPECT_FALSE(fs::exists(name));
    {
        // Neither guard has a file to remove; leaving the scope must still pass quietly.
        TempFileGuard nothing;
        TempFileGuard missing("D:/missing");
    }
}

TEST_F(TempFilesTest, TempDirectoryPrefersTmpThenTemp)
{
    scratch.makeDirectory("Temp");
    scratch.makeDirectory("Other");
    environment.set("TMP", " D:\\Temp ");
    environment.set("TEMP", "D:\\Other");
    EXPECT_EQ("D:/Temp", tempDirectory());
    environment.set("TMP", "D:\\missing");
    EXPECT_EQ("D:/Other", tempDirectory());
}

TEST_F(TempFilesTest, TempDirectoryGoesOnToTheFixedCandidates)
{
    // Candidates are added from the weakest to the strongest, so each new directory displaces the
    // previous answer: c:/tmp beats c:/temp, which beats HOMEPATH.
    scratch.makeDirectory("home");
    environment.set("HOMEPATH", "D:\\home");
    EXPECT_EQ("D:/home", tempDirectory());
    scratch.makeDirectory("temp");
    EXPECT_EQ("c:/temp", tempDirectory());
    scratch.makeDirectory("tmp");
    EXPECT_EQ("c:/tmp", tempDirectory());
}

TEST_F(TempFilesTest, TempDirectoryEndsWithTheDriveRoot)
{
    EXPECT_EQ("c:/", tempDirectory());
    utilities::platform::clearDriveRoot('C');
    EXPECT_EQ("", tempDirectory());
}

TEST_F(TempFilesTest, TempDirectoryPassesOverAReadOnlyDirectory)
{
    scratch.makeDirectory("locked");
    ::chmod((scratch / "locked").c_str(), S_IRUSR | S_IXUSR);
    environment.set("TMP", "D:/locked");
    EXPECT_EQ("c:/", tempDirectory());
}

TEST_F(TempFilesTest, TempFileNameCreatesAPrivateNewFile)
{
    scratch.makeDirectory("Temp");
    environment.set("TMP", "D:\\Temp");
    const std::string first = tempFileName();
    const std::string second = tempFileName();
    ASSERT_EQ(0u, first.find("D:/Temp/"));
    EXPECT_NE(first, second);
    // "D:/Temp" has 7 characters, so substr(7) keeps the slash and the file name.
    const std::string systemName = scratch / ("Temp" + first.substr(7));
    struct stat status;
    // lstat does not follow links, so a symbolic link under this name would fail the regular-file
    // check.
    ASSERT_EQ(0, ::lstat(systemName.c_str(), &status));
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(0600u, status.st_mode & 07777);
    EXPECT_EQ(0, status.st_size);
}

TEST_F(TempFilesTest, TempFileNameIsEmptyWhenNoFileCanBeMade)
{
    utilities::platform::clearDriveRoot('C');
    EXPECT_EQ("", tempFileName());
}

class TempFilesShareTest : public testing_support::NetworkShareTest {
protected:
    testing_support::EnvironmentGuard environment;
};

TEST_F(TempFilesShareTest, ANetworkNameNamesNoLocalFile)
{
    {
        TempFileGuard file(shareName("f.txt"));
        TempFileGuard readOnly(shareName("r.txt"));
    }
    environment.set("TMP", shareName("dir"));
    environment.set("TEMP", "D:\\dir");
    EXPECT_EQ("D:/dir", tempDirectory());
    // With C: standing for nothing no other candidate qualifies.
    environment.unset("TEMP");
    // Unlike TempFilesTest, this fixture does not clear HOMEPATH at the start, so an inherited
    // value has to go here.
    environment.unset("HOMEPATH");
    EXPECT_EQ("", tempDirectory());
    EXPECT_EQ("", tempFileName());
}

}  // namespace
}  // namespace utilities
