/*
 * Checks the file operations that take drive-style paths and carry them out on the mapped local
 * directory. Results are compared both through the same functions and directly on the scratch
 * directory, so a wrong mapping cannot hide behind itself. The last test covers network names, for
 * which queries find nothing and changes throw.
 */
#include "utilities/pathFileSystem.h"

#include "tests/utilities/ProcessStateGuards.h"
#include "tests/utilities/ScratchDirectory.h"

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace utilities {
namespace {

using PathFileSystemTest = testing_support::ScratchDriveTest;

TEST_F(PathFileSystemTest, DrivePathsNameFilesBelowTheirMappedDirectory)
{
    scratch.writeFile("file.txt", "x");
    scratch.makeDirectory("dir");
    EXPECT_TRUE(pathExists(Path("D:\\file.txt")));
    EXPECT_FALSE(pathIsDirectory(Path("D:/file.txt")));
    EXPECT_TRUE(pathIsDirectory(Path("D:/dir")));
    EXPECT_FALSE(pathExists(Path("D:/missing")));
    EXPECT_FALSE(pathExists(Path()));
}

TEST_F(PathFileSystemTest, CreatesRenamesAndRemoves)
{
    // The result tells whether anything was created, so repeating the call yields false without an
    // error.
    EXPECT_TRUE(createDirectories(Path("D:/a/b/c")));
    EXPECT_FALSE(createDirectories(Path("D:/a/b/c")));
    EXPECT_TRUE(createDirectory(Path("D:/a/d")));
    // Only the last element may be new here, and D:/x does not exist.
    EXPECT_THROW(createDirectory(Path("D:/x/y")), boost::filesystem::filesystem_error);
    renamePath(Path("D:/a/d"), Path("D:/a/e"));
    EXPECT_TRUE(boost::filesystem::is_directory(scratch / "a/e"));
    // The count covers the directory itself and all below it: a, a/b, a/b/c and a/e make 4. A
    // missing path counts 0 and does not throw.
    EXPECT_EQ(4u, removeAll(Path("D:/a")));
    EXPECT_EQ(0u, removeAll(Path("D:/a")));
}

TEST_F(PathFileSystemTest, CurrentDirectoryIsReportedOnItsDrive)
{
    scratch.makeDirectory("work");
    testing_support::CurrentDirectoryGuard inWork(scratch / "work");
    EXPECT_EQ(Path("D:/work"), currentDirectory());
}

TEST_F(PathFileSystemTest, SystemCompleteFoldsDotsAgainstTheCurrentDirectory)
{
    scratch.makeDirectory("work/sub");
    testing_support::CurrentDirectoryGuard inWork(scratch / "work/sub");
    struct Row {
        const char* input;
        const char* complete;
    };
    // Relative inputs start at D:/work/sub. "../../../../y" climbs further than there are levels
    // and stops at the drive root, giving "D:/y". "E:x/../y" names another drive, so it is
    // completed from that drive's root, not from the current directory. A path starting with a
    // slash gets no drive, and an empty one stays empty.
    const Row rows[] = {
        {"x.txt",          "D:/work/sub/x.txt"},
        {"../x.txt",       "D:/work/x.txt"},
        {"./a/./b/..",     "D:/work/sub/a"},
        {"../../../../y",  "D:/y"},
        {"D:/a/../../b",   "D:/b"},
        {"E:/a/./b/",      "E:/a/b"},
        {"E:x/../y",       "E:/y"},
        {"/tmp/../etc",    "/etc"},
        {"",               ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(Path(row.complete), systemComplete(Path(row.input)));
    }
}

using PathFileSystemShareTest = testing_support::NetworkShareTest;

TEST_F(PathFileSystemShareTest, ANetworkNameNamesNoLocalFile)
{
    const Path file(shareName("f.txt"));
    const Path directory(shareName("dir"));
    // The same entries exist locally as D:/f.txt and D:/dir, so a share name that lost its server
    // part could wrongly match them.
    EXPECT_FALSE(pathExists(file));
    EXPECT_FALSE(pathExists(directory));
    EXPECT_FALSE(pathExists(Path(shareRoot())));
    EXPECT_FALSE(pathIsDirectory(directory));
    EXPECT_EQ(0u, removeAll(file));
    EXPECT_EQ(0u, removeAll(directory));
    struct Row {
        const char* operation;
        std::function<void()> change;
    };
    // Renaming is tried with the network name on either side, since both arguments have to be
    // refused on their own.
    const Row rows[] = {
        {"createDirectories",    [&] { createDirectories(Path(shareName("a/b"))); }},
        {"createDirectory",      [&] { createDirectory(Path(shareName("a"))); }},
        {"renamePath, source",   [&] { renamePath(file, Path("D:/moved")); }},
        {"renamePath, target",   [&] { renamePath(Path("D:/f.txt"), Path(shareName("moved"))); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.operation);
        EXPECT_THROW(row.change(), boost::filesystem::filesystem_error);
    }
}

}  // namespace
}  // namespace utilities
