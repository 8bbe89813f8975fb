/*
 * Checks the translation between portable path texts, with drive letters and either separator, and
 * the names the system uses. Drive roots set by one call affect later calls of systemPath and
 * portablePath, so the fixture clears the drives used here after each test. Network names
 * translate to the empty name, which keeps them from reaching a local file.
 */
#include "utilities/platform/systemPaths.h"

#include <gtest/gtest.h>

#include <vector>

namespace utilities {
namespace platform {
namespace {

class SystemPathsTest : public ::testing::Test {
protected:
    // Runs after a failed assertion as well, so a mapping can't leak into the next test, which may
    // expect 'D:' to be unmapped.
    ~SystemPathsTest() override
    {
        clearDriveRoot('D');
        clearDriveRoot('E');
    }
};

// A path text and the name the system knows it by.
struct SystemNameRow {
    const char* text;
    const char* system;
};

void expectSystemNames(const std::vector<SystemNameRow>& rows)
{
    for (const SystemNameRow& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.system, systemPath(row.text));
    }
}

TEST_F(SystemPathsTest, UnmappedNamesAreUsedAsTheyAreWithForwardSlashes)
{
    EXPECT_EQ("/tmp/x", systemPath("/tmp/x"));
    EXPECT_EQ("/tmp/x", systemPath("\\tmp\\x"));
    EXPECT_EQ("a/b", systemPath("a\\b"));
    EXPECT_EQ("D:/x", systemPath("D:\\x"));
    EXPECT_EQ("/tmp/d/x", portablePath("/tmp/d/x"));
}

TEST_F(SystemPathsTest, MappedDriveStandsForItsDirectory)
{
    // The letter's case does not matter, neither here nor in the path. The trailing slash of the
    // root is dropped, so "D:/x" gives "/tmp/d/x" without a doubled separator, and "D:" gives
    // "/tmp/d".
    setDriveRoot('d', "/tmp/d/");
    setDriveRoot('E', "/tmp/d/e");
    expectSystemNames({
        {"D:/x",      "/tmp/d/x"},
        {"d:\\x\\y",  "/tmp/d/x/y"},
        {"D:",        "/tmp/d"},
        {"D:/",       "/tmp/d/"},
        {"D:x",       "/tmp/d/x"},
        {"E:/z",      "/tmp/d/e/z"},
        {"F:/z",      "F:/z"},
    });
}

TEST_F(SystemPathsTest, SystemNamesBelowAMappedDirectoryGetTheirDrive)
{
    setDriveRoot('D', "/tmp/d");
    setDriveRoot('E', "/tmp/d/e");
    struct Row {
        const char* system;
        const char* portable;
    };
    // The deepest mapped directory wins: "/tmp/d/e/z" becomes "E:/z", not "D:/e/z". A match must
    // end at a component boundary, so "/tmp/dx" is not below "/tmp/d".
    const Row rows[] = {
        {"/tmp/d/x",    "D:/x"},
        {"/tmp/d",      "D:/"},
        {"/tmp/d/e/z",  "E:/z"},
        {"/tmp/dx",     "/tmp/dx"},
        {"/other",      "/other"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.system);
        EXPECT_EQ(row.portable, portablePath(row.system));
    }
}

TEST_F(SystemPathsTest, LongAndShortNamesExistOnlyForExistingNames)
{
    std::string name = "unchanged";
    EXPECT_FALSE(longPathName("/no/such/file/here", name));
    EXPECT_FALSE(shortPathName("", name));
    EXPECT_EQ("unchanged", name);
    // The lookup accepts the backslash, but the answer keeps the caller's spelling.
    EXPECT_TRUE(longPathName("\\tmp", name));
    EXPECT_EQ("\\tmp", name);
}

TEST_F(SystemPathsTest, ANetworkRootNameNamesNoFileOfThisSystem)
{
    // POSIX would read '//tmp/x' as '/tmp/x'; the share is no file here, and the empty name
    // is none for the system either.
    expectSystemNames({
        {"//tmp",         ""},
        {"//tmp/x",       ""},
        {"\\\\tmp\\x",    ""},
        {"/\\tmp",        ""},
        {"///tmp/x",      "///tmp/x"},  // a root directory, no root name
        {"//",            "//"},
    });
    std::string name = "unchanged";
    EXPECT_FALSE(longPathName("//tmp", name));
    EXPECT_FALSE(shortPathName("\\\\tmp", name));
    EXPECT_EQ("unchanged", name);
}

TEST_F(SystemPathsTest, ADoubleSeparatorAfterADriveIsNoShare)
{
    // 'D://tmp' is the directory tmp on D:, not a share.
    setDriveRoot('D', "/");
    EXPECT_EQ("/tmp", systemPath("D:/tmp"));
    // systemPath("//tmp") would give the empty name. Here the text starts with a drive, so the
    // double separator is kept in the result and not taken for a share.
    EXPECT_EQ("//tmp", systemPath("D://tmp"));
}

}  // namespace
}  // namespace platform
}  // namespace utilities
