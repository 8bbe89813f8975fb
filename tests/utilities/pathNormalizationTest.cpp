/*
 * Checks the conversions between path texts and path values: unquoting, slash direction, directory
 * and file name parts, default extensions, replacing reserved characters and folding dots. Nearly
 * all of it is pure text work, and one test uses a real file to show that existing names keep
 * their spelling. Several expected values depend on how a path splits into elements, where "D:"
 * and the "/" after it are two separate ones.
 */
#include "utilities/pathNormalization.h"

#include "tests/utilities/ScratchDirectory.h"

#include <gtest/gtest.h>

namespace utilities {
namespace {

struct PathRow {
    const char* input;
    const char* expected;
};

TEST(PathNormalizationTest, NormalizeRemovesOneQuotePairAndKeepsSlashes)
{
    // One quote is removed at each end, so a doubly quoted text keeps its inner pair. A lone quote
    // leaves an empty path.
    const PathRow rows[] = {
        {"\"D:\\Dir\\x\"",  "D:/Dir/x"},
        {"D:\\Dir\\x",      "D:/Dir/x"},
        {"\"\"a\"\"",       "\"a\""},
        {"",                ""},
        {"\"",              ""},
        {"a\\b/c",          "a/b/c"},
    };
    for (const PathRow& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(Path(row.expected), normalizePath(std::string(row.input)));
        EXPECT_EQ(Path(row.expected), normalizePath(row.input));
    }
    // A null pointer is accepted and treated like an empty text.
    EXPECT_EQ(Path(), normalizePath(static_cast<const char*>(nullptr)));
}

TEST(PathNormalizationTest, ExistingPathsKeepTheirNames)
{
    testing_support::ScratchDirectory scratch;
    scratch.mapDrive('D');
    scratch.writeFile("File.txt", "x");
    EXPECT_EQ(Path("D:/File.txt"), normalizePath("D:\\File.txt"));
    EXPECT_EQ("D:\\File.txt", nativePath(Path("D:/File.txt")));
}

TEST(PathNormalizationTest, NativeFormsUseBackslashes)
{
    EXPECT_EQ("D:\\a\\b", nativePath(Path("D:/a/b")));
    EXPECT_EQ("D:\\a\\b", normalizeNativePath("\"D:/a/b\""));
    EXPECT_EQ("", nativePath(Path()));
}

TEST(PathNormalizationTest, DirectoryOfDropsTheLastElementAndALoneUnderscore)
{
    // Dropping one element from "D:/" removes the root slash and leaves "D:", and "a/" loses only
    // its empty end. A result of just "_" becomes empty, while "b/_" is kept because the
    // underscore is not alone.
    const PathRow rows[] = {
        {"a",       ""},
        {"_/a",     ""},
        {"b/_/a",   "b/_"},
        {"D:/a",    "D:/"},
        {"D:/",     "D:"},
        {"a/",      "a"},
        {"D:/a/b",  "D:/a"},
    };
    for (const PathRow& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(Path(row.expected), directoryOf(Path(row.input)));
    }
}

TEST(PathNormalizationTest, DirectoryAndFileNamesOfTexts)
{
    EXPECT_EQ("D:\\dir", directoryName("D:/dir/file.txt"));
    // The directory part is in native form, but the slash added to it is a forward one.
    EXPECT_EQ("D:\\dir/", directoryWithSlash("D:/dir/file.txt"));
    // No directory gives an empty text, not "/", which would point to the root.
    EXPECT_EQ("", directoryWithSlash("file.txt"));
    EXPECT_EQ("file.tar.gz", fileName("D:\\dir\\file.tar.gz"));
    EXPECT_EQ("file.tar", fileStem("D:\\dir\\file.tar.gz"));
    // A trailing separator makes the last element ".".
    EXPECT_EQ(".", fileName("D:\\dir\\"));
}

TEST(PathNormalizationTest, DefaultExtensionOnlyWhereTheTextHasNoDot)
{
    struct Row {
        const char* path;
        const char* extension;
        const char* expected;
    };
    // The dot is looked for in the whole text, so the one in "dir.d" is enough to keep "file"
    // without an extension. A dot at the very end still gets one, and the given extension may
    // carry its own dot without doubling it.
    const Row rows[] = {
        {"D:/dir.d/file", "txt",  "D:/dir.d/file"},
        {"D:/dir/file",   "txt",  "D:/dir/file.txt"},
        {"D:/dir/file",   ".txt", "D:/dir/file.txt"},
        {"D:/dir/file.",  "txt",  "D:/dir/file.txt"},
        {"D:/dir/a.log",  "txt",  "D:/dir/a.log"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.path) + " " + row.extension);
        EXPECT_EQ(Path(row.expected), withDefaultExtension(Path(row.path), row.extension));
    }
}

TEST(PathNormalizationTest, SanitizeReplacesReservedCharactersInEveryElement)
{
    // Each element is cleaned separately. "D:/x" splits into "D:", "/" and "x", which become "D_",
    // "_" and "x", so the result is relative. The trailing slash in "a/b/" turns into a "."
    // element.
    const PathRow rows[] = {
        {"a/b?c",      "a/b_c"},
        {"D:/x",       "D_/_/x"},
        {"D:/a:b/c",   "D_/_/a_b/c"},
        {"/x",         "_/x"},
        {"a/b/",       "a/b/."},
        {"",           ""},
    };
    for (const PathRow& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(Path(row.expected), sanitizePath(row.input));
    }
}

TEST(PathNormalizationTest, LexicallyNormalFoldsDotsFromTheEnd)
{
    // Elements are read from the last to the first, and each ".." cancels the next one kept. In
    // "D:/../b" that is the root slash, leaving "D:b". A ".." with nothing before it simply
    // vanishes, so "../a" becomes "a". A leading "_" is dropped, but one further inside stays.
    const PathRow rows[] = {
        {"a/./b",       "a/b"},
        {"a/x/../b",    "a/b"},
        {"a/b/..",      "a"},
        {"../a",        "a"},
        {"a/b/",        "a/b"},
        {"_/y",         "y"},
        {"x/_/y",       "x/_/y"},
        {"D:/a/../b",   "D:/b"},
        {"D:/../b",     "D:b"},
        {"a/b/../../..", ""},
        {"",            ""},
    };
    for (const PathRow& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(Path(row.expected), lexicallyNormal(Path(row.input)));
    }
}

TEST(PathNormalizationTest, ListFormsKeepOrderAndTheirDestinationRules)
{
    const PathList paths = {Path("D:/a"), Path("b/c")};
    EXPECT_EQ((std::vector<std::string>{"D:/a", "b/c"}), pathStrings(paths));
    EXPECT_EQ((std::vector<std::string>{"D:\\a", "b\\c"}), nativePathStrings(paths));
    EXPECT_EQ(paths, normalizePaths({"\"D:\\a\"", "b\\c"}));

    std::vector<std::string> strings = {"x", "y"};
    // The native form appends to the destination, so "x" and "y" survive.
    nativePathStrings(paths, strings);
    EXPECT_EQ((std::vector<std::string>{"x", "y", "D:\\a", "b\\c"}), strings);
    // This one replaces the earlier contents, as normalizePaths does below with "old".
    pathStrings(paths, strings);
    EXPECT_EQ((std::vector<std::string>{"D:/a", "b/c"}), strings);

    PathList normalized = {Path("old")};
    normalizePaths({"n"}, normalized);
    EXPECT_EQ(PathList{Path("n")}, normalized);
}

}  // namespace
}  // namespace utilities
