/*
 * Checks queries about the running process: its program path, its user and a directory that does
 * not exist here. Failed queries must leave the output string as it was.
 */
#include "utilities/platform/process.h"

#include <unistd.h>

#include <gtest/gtest.h>

namespace utilities {
namespace platform {
namespace {

TEST(ProcessTest, ExecutablePathNamesThisTestProgram)
{
    std::string path;
    ASSERT_TRUE(executablePath(2048, path));
    EXPECT_EQ("utilities_tests", path.substr(path.rfind('/') + 1));
    EXPECT_EQ(0, ::access(path.c_str(), X_OK));
}

TEST(ProcessTest, ExecutablePathThatFillsTheBufferIsAFailure)
{
    std::string path;
    ASSERT_TRUE(executablePath(2048, path));
    std::string unchanged = "untouched";
    // The size includes room for the terminating NUL: a path of n characters fails with n and
    // succeeds with n + 1. A cut path is never handed out.
    EXPECT_FALSE(executablePath(path.size(), unchanged));
    EXPECT_EQ("untouched", unchanged);
    EXPECT_TRUE(executablePath(path.size() + 1, unchanged));
}

TEST(ProcessTest, UserNameNeedsRoomForItsTerminator)
{
    std::string name;
    ASSERT_TRUE(userName(1024, name));
    EXPECT_FALSE(name.empty());
    std::string unchanged = "untouched";
    // As with the path, a size equal to the name's length has no room for the NUL.
    EXPECT_FALSE(userName(name.size(), unchanged));
    EXPECT_EQ("untouched", unchanged);
}

TEST(ProcessTest, ThereIsNoWindowsDirectory)
{
    std::string directory = "untouched";
    EXPECT_FALSE(windowsDirectory(directory));
    EXPECT_EQ("untouched", directory);
}

}  // namespace
}  // namespace platform
}  // namespace utilities
