/*
 * Checks file and directory operations against real files in a scratch directory. Tests usually
 * create files through scratch, call the operation with a name on drive D:, and then look at the
 * same file through scratch, so the mapping of drive names is exercised as well. Failures are
 * reported in two ways, and the tests fix which operation uses which: most answer false or 0,
 * while ensureDirectories and removeTree let filesystem_error through. The last test repeats the
 * operations with network names, which have to behave like names of missing files.
 */
#include "utilities/fileOperations.h"

#include "tests/utilities/ScratchDirectory.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace utilities {
namespace {

namespace fs = boost::filesystem;

using FileOperationsTest = testing_support::ScratchDriveTest;

TEST_F(FileOperationsTest, FileExistsOnlyForReadableFiles)
{
    scratch.writeFile("f.txt", "x");
    scratch.makeDirectory("dir");
    // The file is named with a backslash here and with forward slashes elsewhere; both spellings
    // must reach it.
    EXPECT_TRUE(fileExists("D:\\f.txt"));
    EXPECT_FALSE(fileExists(""));
    EXPECT_FALSE(fileExists("D:/dir"));
    EXPECT_FALSE(fileExists("D:/missing"));
}

TEST_F(FileOperationsTest, ReadOnlyAttribute)
{
    scratch.writeFile("f.txt", "x");
    EXPECT_EQ(0, isReadOnly("D:/f.txt"));
    EXPECT_EQ(1, isReadWritable("D:/f.txt"));
    // Success is any non-zero answer, while the queries around it are held to exactly 0 or 1.
    EXPECT_NE(0, setReadOnly("D:/f.txt"));
    EXPECT_EQ(1, isReadOnly("D:/f.txt"));
    EXPECT_EQ(0, isReadWritable("D:/f.txt"));
    EXPECT_NE(0, clearReadOnly("D:/f.txt"));
    EXPECT_EQ(0, isReadOnly("D:/f.txt"));
}

TEST_F(FileOperationsTest, ReadOnlyAttributeOfAMissingName)
{
    // A missing name counts as read-only, so an answer of 1 does not show that the file exists.
    EXPECT_EQ(1, isReadOnly("D:/missing"));
    EXPECT_EQ(0, setReadOnly("D:/missing"));
    EXPECT_EQ(0, clearReadOnly("D:/missing"));
    // Changing the attribute of a missing name must not create the file.
    EXPECT_FALSE(fs::exists(scratch / "missing"));
    EXPECT_EQ(0, isReadWritable("D:/missing"));
    // A directory counts as readable and writable, although fileExists refuses directories.
    EXPECT_EQ(1, isReadWritable("D:/"));
}

TEST_F(FileOperationsTest, DeletesOnlyWritableFiles)
{
    scratch.writeFile("f.txt", "x");
    scratch.writeFile("r.txt", "x");
    setReadOnly("D:/r.txt");
    scratch.makeDirectory("dir");
    EXPECT_TRUE(deleteFile("D:/f.txt"));
    EXPECT_FALSE(fs::exists(scratch / "f.txt"));
    EXPECT_FALSE(deleteFile("D:/f.txt"));
    // On POSIX systems, removing a file depends on the permissions of its directory and not on its
    // own, so a plain unlink would succeed here. The refusal has to come from a check of the
    // file's own attribute.
    EXPECT_FALSE(deleteFile("D:/r.txt"));
    EXPECT_FALSE(deleteFile("D:/dir"));
}

TEST_F(FileOperationsTest, MakeDirectoryMakesOneLevelEnsureDirectoryAll)
{
    // The parent a does not exist yet, and makeDirectory creates only the last level.
    EXPECT_EQ(0, makeDirectory("D:/a/b"));
    EXPECT_TRUE(ensureDirectory(Path("D:/a/b")));
    EXPECT_TRUE(fs::is_directory(scratch / "a/b"));
    // An existing directory is a success for ensureDirectory, whereas makeDirectory answers 0 when
    // there is nothing left to create.
    EXPECT_TRUE(ensureDirectory(Path("D:/a/b")));
    EXPECT_EQ(1, makeDirectory("D:/a/c"));
    EXPECT_EQ(0, makeDirectory("D:/a/c"));
}

TEST_F(FileOperationsTest, EnsureDirectoryRefusesAFile)
{
    scratch.writeFile("f.txt", "x");
    EXPECT_FALSE(ensureDirectory(Path("D:/f.txt")));
    // A file in the middle of the path blocks the creation, and the error becomes false.
    // ensureDirectories throws in the same situation.
    EXPECT_FALSE(ensureDirectory(Path("D:/f.txt/below")));
}

TEST_F(FileOperationsTest, EnsureDirectoriesLetsErrorsThrough)
{
    EXPECT_EQ(Path("D:/x/y"), ensureDirectories(Path("D:/x/y")));
    EXPECT_TRUE(fs::is_directory(scratch / "x/y"));
    scratch.writeFile("f.txt", "x");
    EXPECT_THROW(ensureDirectories(Path("D:/f.txt/below")), fs::filesystem_error);
}

TEST_F(FileOperationsTest, ShortPathNameIsTheNameItself)
{
    scratch.writeFile("long file name.text", "x");
    EXPECT_EQ("D:/long file name.text", shortPathName("D:/long file name.text"));
    // The name comes back unchanged without a check that it exists.
    EXPECT_EQ("D:/missing", shortPathName("D:/missing"));
}

TEST_F(FileOperationsTest, FilesEqualComparesText)
{
    scratch.writeFile("crlf", "a\r\nb\r\n");
    scratch.writeFile("lf", "a\nb\n");
    scratch.writeFile("empty1", "");
    scratch.writeFile("empty2", "");
    scratch.writeFile("longer", "a\nb\nc");
    scratch.writeFile("other", "a\nc\n");
    scratch.writeFile("cr", "a\rb\r");
    struct Row {
        const char* first;
        const char* second;
        bool equal;
    };
    // CR LF and LF count as the same line end, but a lone CR does not. Pairs of different length
    // appear in both orders, so a comparison that stops at the end of the shorter file would fail.
    // A file that cannot be read equals nothing, not even itself.
    const Row rows[] = {
        {"D:/crlf",   "D:/lf",      true},
        {"D:/lf",     "D:/empty1",  false},
        {"D:/empty1", "D:/empty2",  true},
        {"D:/lf",     "D:/longer",  false},
        {"D:/longer", "D:/lf",      false},
        {"D:/lf",     "D:/other",   false},
        {"D:/cr",     "D:/lf",      false},
        {"D:/lf",     "D:/missing", false},
        {"D:/missing", "D:/missing", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.first) + " " + row.second);
        EXPECT_EQ(row.equal, filesEqual(row.first, row.second));
    }
}

TEST_F(FileOperationsTest, AppendFileCopiesOntoTheEnd)
{
    scratch.writeFile("src", "tail\n");
    scratch.writeFile("dst", "head\n");
    EXPECT_TRUE(appendFile("D:/src", "D:/dst"));
    EXPECT_EQ("head\ntail\n", testing_support::readWholeFile(scratch / "dst"));
    // A missing destination is created, but a missing directory above it is not, as the nodir case
    // below shows.
    EXPECT_TRUE(appendFile("D:/src", "D:/new"));
    EXPECT_EQ("tail\n", testing_support::readWholeFile(scratch / "new"));
    EXPECT_FALSE(appendFile("D:/missing", "D:/dst"));
    EXPECT_FALSE(appendFile("D:/src", "D:/nodir/dst"));
}

// Files written by the test stop growing at 1 MiB, so that a file appended to itself fails the
// test instead of filling the disk.
class FileSizeLimit {
public:
    // By default SIGXFSZ ends the process when a write passes the limit. Ignoring it makes the
    // write fail with an error instead, so the test can go on and report. std::signal returns the
    // previous handler, which is kept for the destructor.
    FileSizeLimit() : signal_(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // The copy keeps the hard limit and only the soft one is lowered. An unprivileged process
        // could not raise a lowered hard limit again.
        rlimit limit = before_;
        limit.rlim_cur = 1 << 20;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the two steps in reverse order: the limit goes back first, so there is no moment when
    // the low limit applies while the signal could end the process.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    // Holds the soft and hard limits found at construction, which the destructor puts back.
    rlimit before_;
    void (*signal_)(int);
};

TEST_F(FileOperationsTest, AppendFileOfAFileOntoItselfAnswersFalseAndLeavesIt)
{
    scratch.writeFile("src", "tail\n");
    scratch.makeDirectory("dir");
    // A hard link has an unrelated name for the same file, so neither comparing path texts nor
    // resolving symbolic links would reveal it. The operation has to compare the identity of the
    // files.
    fs::create_hard_link(scratch / "src", scratch / "hard");
    fs::create_symlink(scratch / "src", scratch / "soft");
    // The object matters only for its lifetime: the limit holds from here to the end of the test
    // and covers all the appends below.
    const FileSizeLimit limit;
    for (const char* destination : {"D:/src", "D:/./src", "D:/dir/../src", "D:\\src", "D:/hard",
                                    "D:/soft"}) {
        SCOPED_TRACE(destination);
        EXPECT_FALSE(appendFile("D:/src", destination));
        // Checked after each destination, so the trace names the spelling that changed the file.
        EXPECT_EQ("tail\n", testing_support::readWholeFile(scratch / "src"));
    }
}

TEST_F(FileOperationsTest, AppendFileReportsAFailedWrite)
{
    // On Linux, writing to /dev/full fails for lack of space. A short text might stay in a stream
    // buffer until it is flushed or closed, while 100000 bytes exceed the usual buffer size and
    // reach the device during the copy.
    scratch.writeFile("src", std::string(100000, 'x'));
    EXPECT_FALSE(appendFile("D:/src", "/dev/full"));
}

TEST_F(FileOperationsTest, AppendFileReportsAFailedRead)
{
    // Reading this process's own memory at offset 0 fails with an input/output error.
    std::FILE* probe = std::fopen("/proc/self/mem", "r");
    if (probe == nullptr) {
        // GTEST_SKIP returns from the test, so the null pointer never reaches fclose.
        GTEST_SKIP() << "no /proc/self/mem to read from";
    }
    std::fclose(probe);
    // Opening succeeds and only the read fails, so the copy loop must tell a read error from the
    // end of the file. Otherwise this would pass as a successful copy of an empty file.
    EXPECT_FALSE(appendFile("/proc/self/mem", scratch / "dst"));
}

TEST_F(FileOperationsTest, FindFileInDirsTriesTwoDirectoriesThenAnswersTheThird)
{
    scratch.makeDirectory("one");
    scratch.writeFile("one/f.txt", "");
    scratch.makeDirectory("two");
    scratch.writeFile("two/g.txt", "");
    // Only the first two directories are searched. The third is the answer when both fail, without
    // a look at the disk: D:/three is never created, yet D:/three/h.txt is returned. An empty
    // directory name finds nothing here, and when all three are empty the bare file name remains.
    EXPECT_EQ(Path("D:/one/f.txt"), findFileInDirs("D:/one", "D:/two", "D:/three", "f.txt"));
    EXPECT_EQ(Path("D:/two/g.txt"), findFileInDirs("D:/one", "D:/two", "D:/three", "g.txt"));
    EXPECT_EQ(Path("D:/two/g.txt"), findFileInDirs("", "D:\\two", "D:/three", "g.txt"));
    EXPECT_EQ(Path("D:/three/h.txt"), findFileInDirs("D:/one", "D:/two", "D:/three", "h.txt"));
    EXPECT_EQ(Path("h.txt"), findFileInDirs("", "", "", "h.txt"));
}

TEST_F(FileOperationsTest, RenameIfAbsent)
{
    scratch.writeFile("a", "1");
    scratch.writeFile("b", "2");
    // A plain POSIX rename would silently replace an existing destination, so the function has to
    // check for one itself; the next line proves that its content survived.
    EXPECT_FALSE(renameIfAbsent("D:/a", "D:/b"));
    EXPECT_EQ("2", testing_support::readWholeFile(scratch / "b"));
    EXPECT_FALSE(renameIfAbsent("D:/missing", "D:/c"));
    // Surrounding quotes are removed and backslashes accepted before the name is used.
    EXPECT_TRUE(renameIfAbsent("\"D:\\a\"", "D:/c"));
    EXPECT_EQ("1", testing_support::readWholeFile(scratch / "c"));
    EXPECT_FALSE(fs::exists(scratch / "a"));
    EXPECT_FALSE(renameIfAbsent("D:/c", "D:/nodir/c"));
}

TEST_F(FileOperationsTest, RemoveTree)
{
    scratch.makeDirectory("t/u");
    scratch.writeFile("t/u/f", "x");
    EXPECT_TRUE(removeTree("D:/t"));
    EXPECT_FALSE(fs::exists(scratch / "t"));
    // With nothing left to remove, the answer is false and no exception is thrown.
    EXPECT_FALSE(removeTree("D:/t"));
}

TEST_F(FileOperationsTest, RemoveTreeLetsErrorsThrough)
{
    // Permission bits do not stop root, so the failure this test needs could not be produced.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "a privileged user removes entries of a read-only directory";
    }
    scratch.makeDirectory("locked/inner");
    // The file has to be in place before the directory loses its write permission. Removing an
    // entry needs write access to the directory that holds it, so the file cannot be deleted
    // afterwards and removeTree has to throw.
    scratch.writeFile("locked/inner/f", "x");
    ::chmod((scratch / "locked/inner").c_str(), S_IRUSR | S_IXUSR);
    EXPECT_THROW(removeTree("D:/locked"), fs::filesystem_error);
}

TEST_F(FileOperationsTest, DirectoryAndRegularFileTests)
{
    scratch.writeFile("f", "x");
    scratch.makeDirectory("d");
    struct Row {
        const char* path;
        bool directory;
        bool regular;
    };
    const Row rows[] = {
        {"D:/f", false, true},
        {"D:/d", true, false},
        {"D:/missing", false, false},
        {"", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        // The Path and string overloads are checked side by side, because they must agree on each
        // row, including the empty name.
        EXPECT_EQ(row.directory, isDirectory(Path(row.path)));
        EXPECT_EQ(row.directory, isDirectory(std::string(row.path)));
        EXPECT_EQ(row.regular, isRegularFile(Path(row.path)));
        EXPECT_EQ(row.regular, isRegularFile(std::string(row.path)));
        EXPECT_EQ(row.regular ? 1 : 0, isRegularFileFlag(Path(row.path)));
    }
}

TEST_F(FileOperationsTest, GuardedQueriesSwallowFileSystemErrors)
{
    // 5000 characters exceed the usual Linux limits of 255 for a name and 4096 for a path. The
    // system reports an error instead of a missing file, which a status query without an error
    // argument would turn into an exception.
    const std::string tooLong(5000, 'x');
    EXPECT_FALSE(isDirectory(tooLong));
    EXPECT_FALSE(isRegularFile(tooLong));
    EXPECT_FALSE(ensureDirectory(Path(tooLong)));
    EXPECT_FALSE(renameIfAbsent(tooLong, "D:/x"));
    EXPECT_THROW(removeTree(tooLong + "/" + tooLong), fs::filesystem_error);
}

using FileOperationsShareTest = testing_support::NetworkShareTest;

TEST_F(FileOperationsShareTest, ANetworkNameNamesNoLocalFile)
{
    const std::string file = shareName("f.txt");
    const std::string directory = shareName("dir");
    struct Row {
        const char* operation;
        // Returning int lets operations that answer bool and those that answer int share one
        // table, with true and false becoming 1 and 0.
        std::function<int()> answer;
        int expected;
    };
    // The lambdas only store the calls; nothing runs until the loop below. They capture by
    // reference, so file and directory have to outlive the table. Each answer is 0 except that of
    // isReadOnly, which is 1 just as for a missing local file.
    const Row rows[] = {
        {"fileExists",                 [&] { return fileExists(file); },                       0},
        {"isReadWritable",             [&] { return isReadWritable(file); },                   0},
        {"isReadWritable, directory",  [&] { return isReadWritable(directory); },              0},
        {"isReadOnly",                 [&] { return isReadOnly(file); },                       1},
        {"setReadOnly",                [&] { return setReadOnly(file); },                      0},
        {"clearReadOnly",              [&] { return clearReadOnly(shareName("r.txt")); },      0},
        {"deleteFile",                 [&] { return deleteFile(file); },                       0},
        {"makeDirectory",              [&] { return makeDirectory(shareName("new")); },        0},
        {"filesEqual, first",          [&] { return filesEqual(file, "D:/f.txt"); },           0},
        {"filesEqual, second",         [&] { return filesEqual("D:/f.txt", file); },           0},
        {"appendFile, source",         [&] { return appendFile(file, "D:/f.txt"); },           0},
        {"appendFile, destination",    [&] { return appendFile("D:/f.txt", file); },           0},
        {"renameIfAbsent, source",     [&] { return renameIfAbsent(file, "D:/moved"); },       0},
        {"renameIfAbsent, destination",
         [&] { return renameIfAbsent("D:/f.txt", shareName("moved")); },                      0},
        {"removeTree, file",           [&] { return removeTree(file); },                       0},
        {"removeTree, directory",      [&] { return removeTree(directory); },                  0},
        {"isDirectory",                [&] { return isDirectory(Path(directory)); },           0},
        {"isDirectory, text",          [&] { return isDirectory(directory); },                 0},
        {"isDirectory, root name",     [&] { return isDirectory(Path(shareRoot())); },         0},
        {"isRegularFile",              [&] { return isRegularFile(Path(file)); },              0},
        {"isRegularFile, text",        [&] { return isRegularFile(file); },                    0},
        {"isRegularFileFlag",          [&] { return isRegularFileFlag(Path(file)); },          0},
        {"ensureDirectory, existing",  [&] { return ensureDirectory(Path(directory)); },       0},
        {"ensureDirectory, new",       [&] { return ensureDirectory(Path(shareName("a/b"))); },
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.operation);
        // All rows share one fixture, so an operation that did take effect, such as deleteFile,
        // could change the answers of the rows after it.
        EXPECT_EQ(row.expected, row.answer());
    }
    // Neither network directory yields the file, so the unchecked third directory is the answer.
    EXPECT_EQ(Path("D:/three/f.txt"),
              findFileInDirs(shareName(""), shareName(""), "D:/three", "f.txt"));
    // This is the throwing counterpart of ensureDirectory, which answers 0 for a new network
    // directory in the table above.
    EXPECT_THROW(ensureDirectories(Path(shareName("new"))), fs::filesystem_error);
}

}  // namespace
}  // namespace utilities
