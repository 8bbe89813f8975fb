/*
 * Checks the text-level path functions: separators, extensions, validity of names and paths, and
 * comparison ignoring case. Two helpers run tables of rows, one for text results and one for yes
 * or no answers. The functions taking plain text look at the whole string, whereas leafOf,
 * extensionOf and stemOf work on the last element of a path value, so the same input can give
 * different answers.
 */
#include "utilities/pathText.h"

#include "tests/utilities/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <functional>

namespace utilities {
namespace {

struct TextRow {
    const char* input;
    const char* expected;
};

// The operation returns a std::string, so comparing it with the row's literal goes by content and
// not by pointer.
void expectRows(const std::function<std::string(const std::string&)>& operation,
                std::initializer_list<TextRow> rows)
{
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(row.expected, operation(row.input));
    }
}

struct PredicateRow {
    const char* text;
    bool expected;
};

void expectPredicateRows(bool (*predicate)(const std::string&),
                         std::initializer_list<PredicateRow> rows)
{
    for (const PredicateRow& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.expected, predicate(row.text));
    }
}

TEST(PathTextTest, SwapsSeparators)
{
    EXPECT_EQ("a\\b\\c", toBackslashes("a/b\\c"));
    EXPECT_EQ("a/b/c", toForwardSlashes("a/b\\c"));
}

TEST(PathTextTest, AddsATrailingSlashWhereMissing)
{
    // A backslash at the end counts as a slash already present. An empty text becomes "/", so
    // callers that mean "no directory" must test for it first.
    expectRows(withTrailingSlash, {{"", "/"}, {"a\\", "a\\"}, {"a/", "a/"}, {"a", "a/"}});
}

TEST(PathTextTest, ExtensionsLookAtTheLastDotOfTheWholeText)
{
    // The last dot may lie in a directory name: "dir.d/file" is cut to "dir", and its extension
    // reads "d/file". extensionOf gives an empty extension for a path like that.
    expectRows(stripExtension, {{"dir.d/file", "dir"}, {"a.b.c", "a.b"}, {"abc", "abc"}, {"a.", "a"}});
    expectRows(extension, {{"dir.d/file", "d/file"}, {"a.b.c", "c"}, {"abc", ""}, {"a.", ""}});
    expectRows(extensionWithDot, {{"a.txt", ".txt"}, {"abc", ""}, {"a.", "."}});
}

TEST(PathTextTest, ReplacesExtensions)
{
    struct Row {
        const char* text;
        const char* newExtension;
        const char* expected;
    };
    // The new extension works with or without its dot, and an empty one removes the old extension
    // together with its dot.
    const Row rows[] = {
        {"a.txt", "",     "a"},
        {"a.txt", ".log", "a.log"},
        {"a.txt", "log",  "a.log"},
        {"a",     "log",  "a.log"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " " + row.newExtension);
        EXPECT_EQ(row.expected, replaceExtension(row.text, row.newExtension));
    }
}

TEST(PathTextTest, StripsOneLeadingTilde)
{
    expectRows(stripTilde, {{"~x", "x"}, {"~~x", "~x"}, {"x~", "x~"}, {"", ""}});
}

TEST(PathTextTest, ClassifiesCharacters)
{
    for (char c : std::string("*/:<>?\\|\"")) {
        SCOPED_TRACE(c);
        EXPECT_FALSE(isValidNameChar(c));
    }
    for (char c : std::string("a.\t\x01\xe9 ")) {
        // The cast prints control characters and bytes above 127 as numbers in the trace.
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_TRUE(isValidNameChar(c));
    }
    // Tested on its own because a std::string made from a literal ends at the first null.
    EXPECT_TRUE(isValidNameChar('\0'));
    EXPECT_TRUE(isSlash('/'));
    EXPECT_TRUE(isSlash('\\'));
    EXPECT_FALSE(isSlash(':'));
}

TEST(PathTextTest, ValidFileNamesHoldNoReservedCharacterTabOrNewline)
{
    // Tab is refused here although isValidNameChar accepts it, so this check is stricter than
    // testing character by character. An empty name passes, unlike an empty path in isValidPath.
    expectPredicateRows(isValidFileName, {
        {"", true}, {"file.txt", true}, {"a/b", false}, {"a\tb", false}, {"a\nb", false},
        {"a:b", false}, {"a*", false},
    });
}

TEST(PathTextTest, ValidPathsAcceptAColonOnlyInADriveRoot)
{
    // A colon is accepted as the second character after an ASCII letter, so "a:b" passes as a
    // drive, while "D:\a:b" fails on its second colon and "\xE9:" on its first character. A single
    // character must be a letter or a slash, which rules out "." and "1", yet ".." passes.
    expectPredicateRows(isValidPath, {
        {"",        false}, {"a",       true},  {"/",       true},  {"\\",     true},
        {".",       false}, {"1",       false}, {"..",      true},  {"D:",      true},
        {"D:\\",    true},  {"a//b",    true},  {"D:\\a:b", false}, {"a\\b?c",  false},
        {"a\tb",    false}, {"D:\\a\\",  true},  {"a:b",     true},  {"a|b",     false},
        {"D:x",     true},  {"dir/file.txt", true}, {"\\\\srv\\share", true},
        {"\xE9",    false}, {"\xE9:",    false}, {"\xE9:x",   false},
    });
}

TEST(PathTextTest, AbsolutePathsBeginWithADriveOrTwoBackslashes)
{
    // Two forward slashes do not count as a network name, so text must still have its backslashes
    // when it is tested. "D:x" counts as absolute although no slash follows the drive.
    expectPredicateRows(isAbsolutePath, {
        {"D:x", true}, {"\\\\server", true}, {"/x", false}, {"\\x", false},
        {"//server", false}, {"D", false}, {"", false}, {"1:", false},
    });
}

TEST(PathTextTest, DetectsALeadingDotDot)
{
    // Only the first two characters are looked at, so a name such as "..x" matches as well.
    EXPECT_TRUE(startsWithDotDot("..x"));
    EXPECT_TRUE(startsWithDotDot(".."));
    EXPECT_FALSE(startsWithDotDot("."));
    EXPECT_FALSE(startsWithDotDot("./.."));
}

TEST(PathTextTest, ComparesPathsIgnoringCaseAndSeparatorKind)
{
    EXPECT_TRUE(pathCharEquals('A', 'a'));
    EXPECT_TRUE(pathCharEquals('/', '\\'));
    EXPECT_FALSE(pathCharEquals('/', ':'));
    EXPECT_TRUE(pathsEqual("D:/Dir/File", "d:\\dir\\file"));
    // Both orders are tried because either argument may be the one that ends first.
    EXPECT_FALSE(pathsEqual("a", "a/"));
    EXPECT_FALSE(pathsEqual("a/", "a"));
    EXPECT_TRUE(pathsEqual("", ""));
    EXPECT_TRUE(pathsDiffer("a", "b"));
    EXPECT_FALSE(pathsDiffer("A", "a"));
}

TEST(PathTextTest, NamePartsOfPathValuesComeFromTheLastElement)
{
    struct Row {
        const char* path;
        const char* leaf;
        const char* extension;
        const char* stem;
    };
    // The dot in "dir.d" is ignored here. ".profile" is all extension with an empty stem, and the
    // "." that stands for a trailing slash has neither.
    const Row rows[] = {
        {"D:/dir.d/file",     "file",        "",       "file"},
        {"D:/dir/file.tar.gz", "file.tar.gz", "gz",     "file.tar"},
        {"a/",                ".",           "",       ""},
        {"D:/dir/.profile",   ".profile",    "profile", ""},
        {"",                  "",            "",       ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(row.leaf, leafOf(Path(row.path)));
        EXPECT_EQ(row.extension, extensionOf(Path(row.path)));
        EXPECT_EQ(row.stem, stemOf(Path(row.path)));
    }
}

TEST(PathTextTest, LongPathNameKeepsMissingPathsUnchanged)
{
    testing_support::ScratchDirectory scratch;
    const Path existing(scratch.writeFile("file.txt", "x"));
    EXPECT_EQ(existing, longPathName(existing));
    // The mixed separators show that a path that cannot be looked up comes back exactly as given.
    const Path missing(scratch / "missing\\name");
    EXPECT_EQ(missing, longPathName(missing));

}

TEST(PathTextTest, SanitizingAppenderReplacesReservedCharacters)
{
    Path path;
    // The appender works on path itself, so path has to outlive it. Each call adds one element:
    // "x<1>" becomes "x_1_", and the slashes between elements come from the appending.
    const SanitizingAppender append(path);
    append("a:b");
    append("x<1>");
    append("file.txt");
    EXPECT_EQ(Path("a_b/x_1_/file.txt"), path);
}

}  // namespace
}  // namespace utilities
