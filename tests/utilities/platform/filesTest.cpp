/*
 * Checks the file functions against real entries in a scratch directory. Most tests create an
 * entry through the fixture, call one function and confirm the effect with a separate look at the
 * mode bits, so a wrong return value and a wrong effect are both noticed. Failing calls are
 * checked too, for their answer and for outputs left untouched. The last test repeats the
 * operations on network names, which must not reach a local file.
 */
#include "utilities/platform/files.h"

#include "tests/utilities/ScratchDirectory.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <set>

namespace utilities {
namespace platform {
namespace {

class FilesTest : public ::testing::Test {
protected:
    // Gives the type and permission bits, or 0 if there is no such entry. An existing file has a
    // nonzero type part, so 0 can stand for "gone" in the deletion test. lstat reports a symbolic
    // link itself and not its target.
    static mode_t modeOf(const std::string& name)
    {
        struct stat status;
        return ::lstat(name.c_str(), &status) == 0 ? status.st_mode : 0;
    }

    testing_support::ScratchDirectory scratch;
};

TEST_F(FilesTest, DirectoriesAreNotOpenedAsFiles)
{
    // Clearing errno first makes sure that EISDIR comes from this call. The C library may open a
    // directory for reading without complaint, so the refusal can't be left to fopen.
    errno = 0;
    EXPECT_EQ(nullptr, openFile(scratch.path(), "r"));
    EXPECT_EQ(EISDIR, errno);
    std::FILE* file = openFile(scratch.writeFile("f", "x"), "r");
    ASSERT_NE(nullptr, file);
    std::fclose(file);
}

TEST_F(FilesTest, StatusAndTimesOfAFile)
{
    const std::string name = scratch.writeFile("f", "12345");
    // A fixed moment far in the past can't be confused with the time at which the file was
    // written.
    ASSERT_TRUE(setFileTimes(name, 1000000000));
    FileStatus status;
    ASSERT_TRUE(fileStatus(name, status));
    EXPECT_EQ(5, status.size);
    EXPECT_EQ(1000000000, status.modificationTime);
    EXPECT_FALSE(fileStatus(scratch / "missing", status));
    EXPECT_FALSE(setFileTimes(scratch / "missing", 0));
}

TEST_F(FilesTest, ReadOnlyAttributeIsTheMissingOwnerWritePermission)
{
    const std::string name = scratch.writeFile("f", "x");
    EXPECT_EQ(normalAttribute, fileAttributes(name));
    EXPECT_EQ(directoryAttribute, fileAttributes(scratch.path()));
    EXPECT_EQ(invalidFileAttributes, fileAttributes(scratch / "missing"));

    // Setting the attribute takes the write permission from owner, group and others alike. Going
    // back to normal is only required to restore the owner's.
    ASSERT_TRUE(setFileAttributes(name, readOnlyAttribute));
    EXPECT_EQ(0u, modeOf(name) & (S_IWUSR | S_IWGRP | S_IWOTH));
    EXPECT_EQ(readOnlyAttribute, fileAttributes(name));
    EXPECT_FALSE(hasReadWriteAccess(name));

    ASSERT_TRUE(setFileAttributes(name, normalAttribute));
    EXPECT_NE(0u, modeOf(name) & S_IWUSR);
    EXPECT_TRUE(hasReadWriteAccess(name));
    EXPECT_FALSE(setFileAttributes(scratch / "missing", normalAttribute));
}

TEST_F(FilesTest, ReadWriteAccessNeedsAnExistingReadableWritableEntry)
{
    EXPECT_TRUE(hasReadWriteAccess(scratch.path()));
    EXPECT_FALSE(hasReadWriteAccess(scratch / "missing"));
    EXPECT_FALSE(hasReadWriteAccess(""));
    // Write permission alone is not enough: with S_IWUSR as the whole mode, the file can't be
    // read.
    const std::string unreadable = scratch.writeFile("f", "x");
    ::chmod(unreadable.c_str(), S_IWUSR);
    EXPECT_FALSE(hasReadWriteAccess(unreadable));
}

TEST_F(FilesTest, DeletesFilesButNotDirectoriesOrReadOnlyFiles)
{
    const std::string name = scratch.writeFile("f", "x");
    // POSIX lets a file be unlinked when its directory is writable, whatever the file's own mode,
    // so deleteFile has to refuse read-only files by itself. The nonzero mode afterwards proves
    // that the file is still there.
    const std::string readOnly = scratch.writeFile("r", "x");
    ::chmod(readOnly.c_str(), S_IRUSR);
    EXPECT_FALSE(deleteFile(scratch.makeDirectory("dir")));
    EXPECT_FALSE(deleteFile(readOnly));
    EXPECT_NE(0u, modeOf(readOnly));
    EXPECT_TRUE(deleteFile(name));
    EXPECT_EQ(0u, modeOf(name));
    EXPECT_FALSE(deleteFile(name));
}

TEST_F(FilesTest, MakesOneDirectoryLevel)
{
    EXPECT_TRUE(makeDirectory(scratch / "a"));
    EXPECT_FALSE(makeDirectory(scratch / "a"));
    // The parent "x" does not exist, and missing parents are not created on the way.
    EXPECT_FALSE(makeDirectory(scratch / "x/y"));
    EXPECT_TRUE(S_ISDIR(modeOf(scratch / "a")));
}

TEST_F(FilesTest, TempFilesAreNewPrivateAndUniquelyNamed)
{
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        std::string name;
        ASSERT_TRUE(createTempFile(scratch.path(), name));
        // A find result of 0 means that the name starts with the directory and one separator.
        EXPECT_EQ(0u, name.find(scratch.path() + "/"));
        EXPECT_TRUE(S_ISREG(modeOf(name)));
        // The mask drops the file type and keeps the permission, set-id and sticky bits, so 0600
        // means access for the owner and nothing else.
        EXPECT_EQ(0600u, modeOf(name) & 07777);
        names.insert(name);
    }
    // The set drops duplicates, so 20 entries prove 20 different names.
    EXPECT_EQ(20u, names.size());
}

TEST_F(FilesTest, TempFileFailureWritesNoName)
{
    std::string name = "untouched";
    EXPECT_FALSE(createTempFile("", name));
    EXPECT_FALSE(createTempFile(scratch / "missing", name));
    EXPECT_EQ("untouched", name);
}

using FilesShareTest = testing_support::NetworkShareTest;

TEST_F(FilesShareTest, ANetworkNameNamesNoLocalFile)
{
    const std::string file = shareName("f.txt");
    // Closes whatever was opened, so a row that wrongly succeeds does not leak a stream.
    const auto opens = [](const std::string& name, const char* mode) {
        std::FILE* opened = openFile(name, mode);
        if (opened != nullptr) {
            std::fclose(opened);
        }
        return opened != nullptr;
    };
    FileStatus status;
    std::string name = "untouched";
    struct Row {
        const char* operation;
        std::function<bool()> answer;
        bool expected;
    };
    // The calls are wrapped in functions so that each runs inside the loop, under the trace with
    // its name. The expected answer is false except for fileAttributes, whose row compares with
    // the invalid value and so is true on failure.
    const Row rows[] = {
        {"openFile, read",       [&] { return opens(file, "r"); },                           false},
        {"openFile, write",      [&] { return opens(file, "w"); },                           false},
        {"openFile, new",        [&] { return opens(shareName("n"), "w"); },                 false},
        {"fileStatus",           [&] { return fileStatus(file, status); },                   false},
        {"setFileTimes",         [&] { return setFileTimes(file, 0); },                      false},
        {"fileAttributes",
         [&] { return fileAttributes(file) == invalidFileAttributes; },                       true},
        {"setFileAttributes",
         [&] { return setFileAttributes(shareName("r.txt"), normalAttribute); },              false},
        {"hasReadWriteAccess",   [&] { return hasReadWriteAccess(shareName("dir")); },       false},
        {"deleteFile",           [&] { return deleteFile(file); },                           false},
        {"makeDirectory",        [&] { return makeDirectory(shareName("new")); },            false},
        {"createTempFile",       [&] { return createTempFile(shareName("dir"), name); },     false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.operation);
        EXPECT_EQ(row.expected, row.answer());
    }
    // The createTempFile row was handed this string and must not have written to it.
    EXPECT_EQ("untouched", name);
}

}  // namespace
}  // namespace platform
}  // namespace utilities
