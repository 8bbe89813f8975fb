#include "utilities/Path.h"

#include <gtest/gtest.h>

#include <sstream>

namespace utilities {
namespace {

std::string joined(const std::vector<std::string>& elements)
{
    std::string result;
    for (const std::string& element : elements) {
        result += (result.empty() ? "" : "|") + element;
    }
    return result;
}

struct PartsRow {
    const char* input;
    const char* generic;
    const char* elements;  // joined by '|'
    const char* leaf;
    const char* parent;
    const char* rootPath;
    const char* relativePart;
    bool complete;
};

TEST(PathTest, SplitsAwkwardInputsIntoElementsAndParts)
{
    const PartsRow rows[] = {
        // input              generic            elements                leaf       parent        root        relative     complete
        {"",                  "",                "",                     "",        "",           "",         "",          false},
        {"..",                "..",              "..",                   "..",      "",           "",         "..",        false},
        {"a",                 "a",               "a",                    "a",       "",           "",         "a",         false},
        {"a/",                "a/",              "a|.",                  ".",       "a",          "",         "a/",        false},
        {"a/b/",              "a/b/",            "a|b|.",                ".",       "a/b",        "",         "a/b/",      false},
        {"a//b",              "a//b",            "a|b",                  "b",       "a",          "",         "a//b",      false},
        {"c:",                "c:",              "c:",                   "c:",      "",           "c:",       "",          false},
        {"c:foo",             "c:foo",           "c:|foo",               "foo",     "c:",         "c:",       "foo",       false},
        {"D:/",               "D:/",             "D:|/",                 "/",       "D:",         "D:/",      "",          true},
        {"D:/a",              "D:/a",            "D:|/|a",               "a",       "D:/",        "D:/",      "a",         true},
        {"D:/a/b",            "D:/a/b",          "D:|/|a|b",             "b",       "D:/a",       "D:/",      "a/b",       true},
        {"D:\\Dir/x\\y",      "D:/Dir/x/y",      "D:|/|Dir|x|y",         "y",       "D:/Dir/x",   "D:/",      "Dir/x/y",   true},
        {"//server",          "//server",        "//server",             "//server","",           "//server", "",          false},
        {"//server/share",    "//server/share",  "//server|/|share",     "share",   "//server/",  "//server/","share",     true},
        {"\\\\srv\\share\\x", "//srv/share/x",   "//srv|/|share|x",      "x",       "//srv/share","//srv/",   "share/x",   true},
        {"/",                 "/",               "/",                    "/",       "",           "/",        "",          false},
        {"/tmp/x",            "/tmp/x",          "/|tmp|x",              "x",       "/tmp",       "/",        "tmp/x",     false},
        {"///a",              "///a",            "/|a",                  "a",       "/",          "/",        "a",         false},
        {"1:x",               "1:x",             "1:x",                  "1:x",     "",           "",         "1:x",       false},
    };
    for (const PartsRow& row : rows) {
        SCOPED_TRACE(row.input);
        const Path path(row.input);
        EXPECT_EQ(row.generic, path.genericString());
        EXPECT_EQ(row.elements, joined(path.elements()));
        EXPECT_EQ(row.leaf, path.leaf());
        EXPECT_EQ(Path(row.parent), path.parentPath());
        EXPECT_EQ(Path(row.rootPath), path.rootPath());
        EXPECT_EQ(Path(row.relativePart), path.relativePart());
        EXPECT_EQ(row.complete, path.isComplete());
    }
}

TEST(PathTest, NativeFormUsesBackslashes)
{
    EXPECT_EQ("D:\\a\\b", Path("D:/a\\b").nativeString());
    EXPECT_EQ("", Path().nativeString());
}

TEST(PathTest, NullTextIsTheEmptyPath)
{
    EXPECT_TRUE(Path(static_cast<const char*>(nullptr)).empty());
}

TEST(PathTest, JoinPutsOneSeparatorBetweenNonEmptyParts)
{
    struct Row {
        const char* left;
        const char* right;
        const char* joined;
    };
    const Row rows[] = {
        {"a",   "b",   "a/b"},
        {"a/",  "b",   "a/b"},
        {"a",   "/b",  "a/b"},
        {"D:",  "b",   "D:b"},
        {"",    "b",   "b"},
        {"a",   "",    "a"},
        {"D:/", "a/b", "D:/a/b"},
        {"a/",  "/b",  "a//b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.left) + " / " + row.right);
        EXPECT_EQ(Path(row.joined), Path(row.left) / Path(row.right));
        Path appended(row.left);
        appended /= Path(row.right);
        EXPECT_EQ(Path(row.joined), appended);
    }
}

TEST(PathTest, CompletesAgainstABase)
{
    const Path base("D:/a");
    EXPECT_EQ(Path("D:/a/x"), Path("x").completedAgainst(base));
    EXPECT_EQ(Path("D:/x"), Path("/x").completedAgainst(base));
    EXPECT_EQ(Path("E:/x"), Path("E:/x").completedAgainst(base));
    EXPECT_EQ(Path("E:x"), Path("E:x").completedAgainst(base));
    EXPECT_EQ(Path(), Path().completedAgainst(base));
}

TEST(PathTest, PrintsItsGenericText)
{
    std::ostringstream stream;
    stream << Path("a\\b");
    EXPECT_EQ("\"a/b\"", stream.str());
}

}  // namespace
}  // namespace utilities
