/*
 * Checks relative paths in both directions: from a base to a target, and from a stored text back
 * to a full path. The first tests work on path texts and on the single steps of the builder. Those
 * for makeRelativeTo and resolveRelativeTo take a base file, whose directory is the starting
 * point, and use scratch directories because the answer can depend on what exists. The last test
 * uses network names as bases, which must not count as local directories.
 */
#include "utilities/relativePaths.h"

#include "tests/utilities/ProcessStateGuards.h"
#include "tests/utilities/ScratchDirectory.h"

#include <gtest/gtest.h>

namespace utilities {
namespace {

// The relative parts below do not exist under the current directory, so the long-name lookup
// leaves them as they are.
TEST(RelativePathTest, WalksFromBaseToTarget)
{
    struct Row {
        const char* base;
        const char* target;
        bool belowOnly;
        bool answer;
        const char* result;
    };
    // The drive letter is compared without case, the other components with case: "D:/a/b" to
    // "D:/A/b" parts at the first component and climbs twice. With different roots the answer is
    // false and the result is the target itself. With belowOnly, a target outside the base is also
    // answered false, yet the result still holds the climb, "../../c".
    const Row rows[] = {
        {"D:/a",      "D:/a/b/c.txt", false, true,  "b/c.txt"},
        {"D:/a/b",    "D:/a/c",       false, true,  "../c"},
        {"D:/a/b/c",  "D:/a",         false, true,  "../../"},
        {"D:/a",      "D:/a",         false, true,  ""},
        {"d:/a",      "D:/a/b",       false, true,  "b"},
        {"D:/a/b",    "D:/A/b",       false, true,  "../../A/b"},
        {"D:/a",      "E:/a",         false, false, "E:/a"},
        {"a",         "D:/a",         false, false, "D:/a"},
        {"D:/a",      "/a",           false, false, "/a"},
        {"D:/a/b",    "D:/c",         true,  false, "../../c"},
        {"D:/a/b",    "D:/c",         false, true,  "../../c"},
        {"D:/a",      "D:/a/b",       true,  true,  "b"},
        {"D:/a/",     "D:/a/b",       false, true,  "b"},
        // Repeated separators count as one.
        {"D:/a//b",   "D:/a/b/c",     false, true,  "c"},
        {"D:/a/b",    "D:/a//b/c",    false, true,  "c"},
        {"D:/a//b",   "D:/a/c",       false, true,  "../c"},
        {"D://a",     "D:/a/b",       true,  true,  "b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.base) + " -> " + row.target);
        Path result;
        EXPECT_EQ(row.answer, relativePath(Path(row.base), Path(row.target), result, row.belowOnly));
        EXPECT_EQ(Path(row.result), result);
    }
}

TEST(RelativePathTest, BuilderSteps)
{
    // Each call cuts the first component and its separator, of either kind, off the caller's
    // string. Once the text is used up, further calls give "" and change nothing.
    std::string text = "a\\b/c";
    EXPECT_EQ("a", RelativePathBuilder::popFirstComponent(text));
    EXPECT_EQ("b/c", text);
    EXPECT_EQ("b", RelativePathBuilder::popFirstComponent(text));
    EXPECT_EQ("c", RelativePathBuilder::popFirstComponent(text));
    EXPECT_EQ("", text);
    EXPECT_EQ("", RelativePathBuilder::popFirstComponent(text));

    // An empty text still gives one step and "c" gives two, so the result includes one level
    // beyond the text passed in.
    EXPECT_EQ("../", RelativePathBuilder::upLevels(""));
    EXPECT_EQ("../../", RelativePathBuilder::upLevels("c"));
    EXPECT_EQ("../../../", RelativePathBuilder::upLevels("c\\d"));
    EXPECT_EQ("../../", RelativePathBuilder::upLevels("b//c"));
}

using RelativeToBaseFileTest = testing_support::ScratchDriveTest;

TEST_F(RelativeToBaseFileTest, MakeRelativeTo)
{
    struct Row {
        const char* path;
        bool belowOnly;
        const char* expected;
    };
    // The base directory is D:/a. A path below it gets the prefix "./" followed by backslashes,
    // and a climb starts with ".." without that prefix. A path that can't be made relative, or
    // would climb although belowOnly is set, comes back exactly as given.
    const Row rows[] = {
        {"D:/a/b/c.txt", false, "./b\\c.txt"},
        {"D:/c.txt",     false, "..\\c.txt"},
        {"D:/c.txt",     true,  "D:/c.txt"},
        {"E:/c.txt",     false, "E:/c.txt"},
        {"",             false, ""},
        {"D:/a",         false, "./"},
        {"rel/x.txt",    false, "rel/x.txt"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(row.expected, makeRelativeTo(row.path, "D:/a/x.prj", row.belowOnly));
    }
}

TEST_F(RelativeToBaseFileTest, MakeRelativeToABaseWithoutDirectoryUsesTheCurrentOne)
{
    scratch.makeDirectory("work");
    // The base "list.prj" names no directory, so the current one takes its place. It has to exist
    // before the guard can enter it.
    testing_support::CurrentDirectoryGuard inWork(scratch / "work");
    EXPECT_EQ("./sub\\f.txt", makeRelativeTo("D:/work/sub/f.txt", "list.prj", false));
}

TEST_F(RelativeToBaseFileTest, ResolveDotSlashAgainstTheBaseDirectoryOrItsParent)
{
    // This check must come before D:/a is created: as long as the base directory is missing, "./"
    // resolves against its parent and gives D:\x.txt. Afterwards the same call gives D:\a\x.txt.
    EXPECT_EQ("D:\\x.txt", resolveRelativeTo("./x.txt", "D:/a/b.prj"));
    scratch.makeDirectory("a");
    EXPECT_EQ("D:\\a\\x.txt", resolveRelativeTo("./x.txt", "D:/a/b.prj"));
    EXPECT_EQ("D:\\a\\x.txt", resolveRelativeTo(".\\x.txt", "D:/a/b.prj"));
}

TEST_F(RelativeToBaseFileTest, ResolveDotDotFoldsTheClimb)
{
    scratch.makeDirectory("a/b");
    EXPECT_EQ("D:\\a\\x.txt", resolveRelativeTo("../x.txt", "D:/a/b/c.prj"));
    // Two steps lead from D:/a/b to the root of the drive, and the third has no effect there.
    EXPECT_EQ("D:\\x.txt", resolveRelativeTo("../../../x.txt", "D:/a/b/c.prj"));
}

TEST_F(RelativeToBaseFileTest, ResolvePlainNamesAndRootedPaths)
{
    // D:/a does not exist here either, but a plain name is still placed in it, unlike one that
    // starts with "./".
    EXPECT_EQ("D:\\a\\x.txt", resolveRelativeTo("x.txt", "D:/a/b.prj"));
    // Rooted paths and paths with a drive are returned unchanged, down to their separators.
    EXPECT_EQ("/x.txt", resolveRelativeTo("/x.txt", "D:/a/b.prj"));
    EXPECT_EQ("E:/x.txt", resolveRelativeTo("E:/x.txt", "D:/a/b.prj"));
    EXPECT_EQ("\\x.txt", resolveRelativeTo("\\x.txt", "D:/a/b.prj"));
}

TEST_F(RelativeToBaseFileTest, ResolveAgainstTheCurrentDirectoryWithoutABaseDirectory)
{
    scratch.makeDirectory("work");
    testing_support::CurrentDirectoryGuard inWork(scratch / "work");
    EXPECT_EQ("D:\\work\\x.txt", resolveRelativeTo("x.txt", "list.prj"));
}

TEST_F(RelativeToBaseFileTest, AbsolutePath)
{
    scratch.makeDirectory("dir");
    EXPECT_EQ(Path("E:/x"), absolutePath(Path("E:/x"), Path("D:/dir")));
    EXPECT_EQ(Path("D:/dir/x"), absolutePath(Path("x"), Path("D:/dir")));
    // D:/file.prj is no existing directory, so its parent is the base. D:/dir above was created
    // and is used itself.
    EXPECT_EQ(Path("D:/x"), absolutePath(Path("x"), Path("D:/file.prj")));
}

using RelativeToShareTest = testing_support::NetworkShareTest;

TEST_F(RelativeToShareTest, ANetworkNameIsNoLocalDirectory)
{
    // In an empty working directory, where 'd:A' names nothing either.
    testing_support::ScratchDirectory empty;
    testing_support::CurrentDirectoryGuard inEmpty(empty.path());
    struct Row {
        std::string path;
        std::string base;
        std::string absolute;
    };
    // A share is not taken for an existing directory, so "x" against the share's "dir" lands
    // beside "dir", not in it.
    const Row rows[] = {
        {"d:A",  shareRoot(),      "d:A"},
        {"x",    shareName("dir"), shareName("x")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path + " against " + row.base);
        EXPECT_EQ(Path(row.absolute), absolutePath(Path(row.path), Path(row.base)));
    }
    // The same fallback to the parent applies here: the base directory is the share's "dir", and
    // x.txt ends up next to it.
    EXPECT_EQ(Path(shareName("x.txt")).nativeString(),
              resolveRelativeTo("./x.txt", shareName("dir/b.prj")));
}

}  // namespace
}  // namespace utilities
