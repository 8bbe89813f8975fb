/*
 * Checks how the install root, the executable's own location and the platform home are derived,
 * and how executables are searched for in a directory, along PATH and by complete or relative
 * name. The root rows work on plain path text, while the search tests create files below a scratch
 * directory that answers as drive D. PATH, ZAV_HOME and the current directory are process-wide, so
 * tests change them through guard objects. The install root is cached as well, and the test that
 * remaps a drive has to reset it before and after.
 */
#include "utilities/installation.h"

#include "utilities/platform/systemPaths.h"
#include "tests/utilities/ProcessStateGuards.h"
#include "tests/utilities/ScratchDirectory.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

namespace utilities {
namespace {

TEST(InstallationTest, InstallRootClimbsOutOfBinAndDot)
{
    struct Row {
        const char* executable;
        const char* root;
    };
    // The file name goes first, then trailing "bin" and "." elements, and the result ends in a
    // slash. "D:\Tools\bin\.\app.exe" loses app.exe, "." and "bin" in turn and leaves "D:/Tools/".
    // The match on "bin" is case-sensitive, so "Bin" stays part of the root. A bare "app.exe" has
    // no directory left, which gives just "/".
    const Row rows[] = {
        {"D:\\Tools\\bin\\app.exe",            "D:/Tools/"},
        {"D:\\Tools\\app.exe",                 "D:/Tools/"},
        {"D:\\Tools\\Bin\\app.exe",            "D:/Tools/Bin/"},
        {"D:\\Tools\\bin\\bin\\app.exe",       "D:/Tools/"},
        {"D:\\Tools\\bin\\.\\app.exe",         "D:/Tools/"},
        {"\\\\srv\\share\\tool\\bin\\app.exe", "\\\\srv/share/tool/"},
        {"D:\\app.exe",                        "D:/"},
        {"app.exe",                            "/"},
        {"/opt/tool/bin/app",                  "\\opt/tool/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.executable);
        EXPECT_EQ(row.root, installRootOf(Path(row.executable)));
    }
}

TEST(InstallationTest, ExecutableIsThisTestProgram)
{
    char own[4096];
    // readlink writes no terminating null, so the string below is built from the returned length.
    // The assertion must stop the test on -1, which would turn into a huge size in the cast.
    const ssize_t length = ::readlink("/proc/self/exe", own, sizeof own);
    ASSERT_GT(length, 0);
    const std::string name(own, static_cast<std::size_t>(length));
    EXPECT_EQ(Path(name), executablePath());
    // Ties the test to the name of its own binary: building it under another name makes this fail.
    EXPECT_EQ("utilities_tests", executableName());
    EXPECT_EQ(Path(name).parentPath(), executableDirectory());
}

TEST(InstallationTest, InstallRootIsThatOfTheExecutableAndKept)
{
    // An earlier test may already have filled the cache, so it is emptied before the first
    // comparison.
    resetInstallRootCache();
    const std::string root = installRootOf(executablePath());
    EXPECT_EQ(root, installRoot());
    EXPECT_EQ(root + "tcl/", tclDirectory());
    EXPECT_EQ(root + "doc/", docDirectory());
    EXPECT_EQ(Path(root), normalizedInstallRoot());

    testing_support::ScratchDirectory scratch;
    scratch.mapDrive('D');
    // With D standing for the whole file system, a newly computed root would start with "D:/".
    // Getting the old text back shows that the cached value is used until the reset.
    platform::setDriveRoot('D', "/");
    EXPECT_EQ(root, installRoot());
    resetInstallRootCache();
    EXPECT_EQ(0u, installRoot().find("D:/"));
    // Drops the root computed under the temporary drive mapping, which later tests would otherwise
    // still receive.
    resetInstallRootCache();
}

TEST(InstallationTest, PlatformHomeByExtensionWithCase)
{
    testing_support::EnvironmentGuard environment;
    struct Row {
        const char* home;
        bool platformHome;
    };
    // Only the extension of the last element counts, compared exactly: ".PVZ" and ".pvzx" fail,
    // and so does ".pvz" on a parent directory.
    const Row rows[] = {
        {"D:\\apps\\tool.pvz", true},
        {"D:\\apps\\tool.pvn", true},
        {"D:\\apps\\tool.PVZ", false},
        {"D:\\apps.pvz\\tool", false},
        {"D:\\apps\\tool.pvzx", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.home);
        environment.set("ZAV_HOME", row.home);
        EXPECT_EQ(row.platformHome, isPlatformHome());
    }
    environment.unset("ZAV_HOME");
    EXPECT_FALSE(isPlatformHome());
}

class ExecutableSearchTest : public testing_support::ScratchDriveTest {
protected:
    testing_support::EnvironmentGuard environment;
};

TEST_F(ExecutableSearchTest, FindInDirTriesTheSuffixesInOrderAndSkipsDirectories)
{
    // Each directory isolates one rule. In "one", .com wins over .bat; in "two", app.exe is a
    // directory, so the search moves on to app.bat; in "three", the bare name wins over app.exe;
    // in "four", the only match is a directory, so the answer is empty.
    scratch.writeFile("one/app.com", "");
    scratch.writeFile("one/app.bat", "");
    scratch.makeDirectory("two/app.exe");
    scratch.writeFile("two/app.bat", "");
    scratch.writeFile("three/app", "");
    scratch.writeFile("three/app.exe", "");
    scratch.writeFile("three/tool.exe", "");
    scratch.makeDirectory("four/app");
    EXPECT_EQ(Path("D:/one/app.com"), findExecutableInDir(Path("D:/one"), "app"));
    EXPECT_EQ(Path("D:/two/app.bat"), findExecutableInDir(Path("D:/two"), "app"));
    EXPECT_EQ(Path("D:/three/app"), findExecutableInDir(Path("D:/three"), "app"));
    EXPECT_EQ(Path("D:/three/tool.exe"), findExecutableInDir(Path("D:/three"), "tool.exe"));
    EXPECT_EQ(Path(), findExecutableInDir(Path("D:/four"), "app"));
    EXPECT_EQ(Path(), findExecutableInDir(Path("D:/missing"), "app"));
}

TEST_F(ExecutableSearchTest, FindInPathWalksTheEntriesInOrder)
{
    scratch.writeFile("t/app.exe", "");
    scratch.writeFile("u/app.exe", "");
    scratch.writeFile("work/local.bat", "");
    testing_support::CurrentDirectoryGuard inWork(scratch / "work");

    // Blanks around the whole value are trimmed, and an entry whose directory does not exist is
    // passed over. Both t and u hold app.exe, so the answer also proves the order.
    environment.set("PATH", " D:\\missing;D:\\t;D:\\u ");
    EXPECT_EQ(Path("D:/t/app.exe"), findInPath("app"));
    // An empty leading entry stands for the current directory, and a file found through it comes
    // back as a relative path.
    environment.set("PATH", ";D:\\t");
    EXPECT_EQ(Path("local.bat"), findInPath("local"));
    EXPECT_EQ(Path("D:/t/app.exe"), findInPath("app"));
    // An empty entry at the end does not stand for the current directory, so local.bat in work is
    // not found.
    environment.set("PATH", "D:\\u;");
    EXPECT_EQ(Path(), findInPath("local"));
    environment.unset("PATH");
    EXPECT_EQ(Path(), findInPath("app"));
}

TEST_F(ExecutableSearchTest, FindExecutableOfACompleteNameLooksOnlyThere)
{
    scratch.writeFile("t/app.exe", "");
    environment.set("PATH", "D:\\t");
    // The answer is the directory holding the file, not the file itself, and the suffix may be
    // omitted. The last check fails although PATH leads to an app.exe, because a complete name is
    // not searched along PATH.
    EXPECT_EQ(Path("D:/t"), findExecutable("D:\\t\\app"));
    EXPECT_EQ(Path("D:/t"), findExecutable("D:/t/app.exe"));
    EXPECT_EQ(Path(), findExecutable("D:/elsewhere/app"));
}

TEST_F(ExecutableSearchTest, FindExecutableOfARelativeName)
{
    scratch.writeFile("t/app.exe", "");
    scratch.writeFile("work/local.exe", "");
    testing_support::CurrentDirectoryGuard inWork(scratch / "work");
    environment.set("PATH", "D:\\t");
    // The file is found in the current directory, although PATH names only D:\t.
    EXPECT_EQ(Path("D:/work"), findExecutable("local"));
    EXPECT_EQ(Path("D:/"), findExecutable("app"));
    EXPECT_EQ(Path(), findExecutable("missing"));
    EXPECT_EQ(Path(), findExecutable(""));
}

class ExecutableSearchShareTest : public testing_support::NetworkShareTest {
protected:
    testing_support::EnvironmentGuard environment;
};

TEST_F(ExecutableSearchShareTest, ANetworkNameNamesNoLocalFile)
{
    // The search asks only for a file that is not a directory: f.txt is found locally.
    ASSERT_EQ(Path("D:/f.txt"), findExecutableInDir(Path("D:/"), "f.txt"));
    // Keeps the f.txt at the root of D out of reach of the relative lookups below.
    testing_support::CurrentDirectoryGuard inDir(scratch / "dir");
    environment.set("PATH", shareName(""));
    struct Row {
        const char* operation;
        std::function<Path()> answer;
    };
    // The calls are wrapped in lambdas so that each one runs inside the loop, under the trace
    // naming its operation.
    const Row rows[] = {
        {"findExecutableInDir",
         [&] { return findExecutableInDir(Path(shareName("")), "f.txt"); }},
        {"findInPath",                 [&] { return findInPath("f.txt"); }},
        {"findExecutable, complete",   [&] { return findExecutable(shareName("f.txt")); }},
        {"findExecutable, relative",   [&] { return findExecutable("f.txt"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.operation);
        EXPECT_EQ(Path(), row.answer());
    }
}

}  // namespace
}  // namespace utilities
