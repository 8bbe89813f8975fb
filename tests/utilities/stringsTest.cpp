/*
 * Checks the string helpers, mostly with tables of inputs and expected results: case folding and
 * comparison, searching, trimming and quoting, replacing, splitting and joining. Where a function
 * has forms for C strings, std::string or wide strings, the same row runs through several of them
 * so that they can't drift apart. Many rows cover empty text, embedded NULs and bytes above 127.
 * Output arguments often start with old content, which shows whether a function overwrites or
 * appends.
 */
#include "utilities/strings.h"

#include <gtest/gtest.h>

#include <sstream>

namespace utilities {
namespace {

// Reduces a comparison result to -1, 0 or 1, so the tests rely on its sign and not on its size.
int sign(int v)
{
    return (v > 0) - (v < 0);
}

TEST(CaseFolding, MapsEveryCharacterAndLeavesOthers)
{
    EXPECT_EQ(toLower("AbC-1_Z"), "abc-1_z");
    EXPECT_EQ(toUpper("AbC-1_z"), "ABC-1_Z");
    // The explicit length keeps the NUL inside the string; folding must go on after it.
    EXPECT_EQ(toUpper(std::string("a\0b", 3)), std::string("A\0B", 3));
    EXPECT_EQ(toLower("\xC9"), "\xC9");  // no folding outside ASCII in the default locale
    EXPECT_TRUE(charEqualsIgnoreCase('q', 'Q'));
    // '[' and '{' differ by 32, just like 'A' and 'a', so folding by flipping that bit would
    // wrongly make them equal.
    EXPECT_FALSE(charEqualsIgnoreCase('[', '{'));
}

TEST(CompareIgnoreCase, AllFormsAgreeAndReadUpToTheFirstNul)
{
    // "a_" before "aB" shows that letters are compared in lower case: '_' is 95, between 'B' (66)
    // and 'b' (98). "\xE9" after "z" shows that bytes count as unsigned.
    const struct {
        const char* a;
        const char* b;
        int expected;
    } rows[] = {
        {"abc", "ABD", -1}, {"a_", "aB", -1}, {"ABC", "abc", 0}, {"ab", "abc", -1},
        {"abc", "ab", 1},   {"", "", 0},      {"\xE9", "z", 1},  {"Z", "a", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.a << " / " << row.b);
        const std::string a(row.a);
        const std::string b(row.b);
        EXPECT_EQ(sign(compareIgnoreCase(a, b)), row.expected);
        EXPECT_EQ(sign(compareIgnoreCase(row.a, b)), row.expected);
        EXPECT_EQ(sign(compareIgnoreCase(a, row.b)), row.expected);
        const std::wstring wa(a.begin(), a.end());
        const std::wstring wb(b.begin(), b.end());
        EXPECT_EQ(sign(compareIgnoreCase(wa, wb)), row.expected);
        EXPECT_EQ(sign(compareIgnoreCase(wa.c_str(), wb)), row.expected);
        EXPECT_EQ(sign(compareIgnoreCase(wa, wb.c_str())), row.expected);

        const bool equal = row.expected == 0;
        EXPECT_EQ(equalsIgnoreCase(a, b), equal);
        EXPECT_EQ(equalsIgnoreCase(row.a, b), equal);
        EXPECT_EQ(equalsIgnoreCase(a, row.b), equal);
        EXPECT_EQ(equalsIgnoreCase(row.a, row.b), equal);
        EXPECT_EQ(equalsIgnoreCase(wa, wb), equal);
        EXPECT_EQ(equalsIgnoreCase(wa.c_str(), wb), equal);
        EXPECT_EQ(equalsIgnoreCase(wa, wb.c_str()), equal);
    }
    // Both strings are four characters long and differ only after the NUL, so they compare equal.
    EXPECT_EQ(compareIgnoreCase(std::string("ab\0x", 4), std::string("AB\0y", 4)), 0);
    EXPECT_TRUE(equalsIgnoreCase(std::wstring(L"ABC\0x", 5), L"abc"));
}

// This order is not the one of compareIgnoreCase: it respects case, and "\xE9" comes before "a"
// here but after "z" there. Data sorted by one can't be searched with the other.
TEST(LexicographicLess, ComparesSignedBytesAndPutsPrefixesFirst)
{
    EXPECT_TRUE(lexicographicLess("ab", "abc"));
    EXPECT_FALSE(lexicographicLess("abc", "ab"));
    EXPECT_FALSE(lexicographicLess("abc", "abc"));
    EXPECT_TRUE(lexicographicLess("\xE9", "a"));  // codes 128 to 255 sort before all others
    EXPECT_FALSE(lexicographicLess("a", "\xE9"));
    EXPECT_TRUE(lexicographicLess("B", "a"));
}

TEST(FindIgnoreCase, AllFormsFindTheFirstOccurrence)
{
    // An empty pattern is found at 0, but only in a text that is not empty. In "aAaB" the search
    // for "ab" must start again after each partial match: positions 0 and 1 fail on their second
    // character, and position 2 fits.
    const struct {
        const char* text;
        const char* pattern;
        int expected;
    } rows[] = {
        {"Hello", "LL", 2}, {"abc", "x", -1}, {"abc", "", 0}, {"", "", -1},
        {"", "a", -1},      {"aAaB", "ab", 2}, {"ab", "abc", -1}, {"xABC", "abc", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.text << " / " << row.pattern);
        const std::string text(row.text);
        const std::string pattern(row.pattern);
        EXPECT_EQ(findIgnoreCase(row.text, row.pattern), row.expected);
        EXPECT_EQ(findIgnoreCase(text, pattern), row.expected);
        EXPECT_EQ(findIgnoreCase(row.text, pattern), row.expected);
        EXPECT_EQ(findIgnoreCase(text, row.pattern), row.expected);
    }
    // The pointer form returns a position in the text, and the end of the text if there is no
    // match.
    const std::string text("xyAB");
    EXPECT_EQ(searchIgnoreCase(text.data(), text.data() + 4, "ab", "ab" + 2), text.data() + 2);
    EXPECT_EQ(searchIgnoreCase(text.data(), text.data() + 4, "q", "q" + 1), text.data() + 4);
}

TEST(CharacterClasses, IdentifierAsciiAndBrackets)
{
    EXPECT_TRUE(isIdentifierChar('a'));
    EXPECT_TRUE(isIdentifierChar('7'));
    EXPECT_TRUE(isIdentifierChar('_'));
    EXPECT_FALSE(isIdentifierChar('-'));
    EXPECT_FALSE(isIdentifierChar('\xE9'));
    // 127 is the last ASCII code and 128 the first beyond it. With a signed char the latter is
    // negative, so a plain "less than 128" would accept it.
    EXPECT_TRUE(isAscii('\x7F'));
    EXPECT_FALSE(isAscii('\x80'));
    EXPECT_FALSE(isAscii('\xFF'));
    for (char c : std::string("()<>[]{}")) {
        EXPECT_TRUE(isBracket(c)) << c;
    }
    // A strchr lookup in a list of brackets would also find the list's terminating NUL.
    EXPECT_FALSE(isBracket('\0'));
    EXPECT_FALSE(isBracket('|'));
}

TEST(Trimming, RemovesWhiteSpaceAtEitherEnd)
{
    // The third row has all six ASCII white space characters around its text: space, tab and
    // newline in front, carriage return, vertical tab and form feed behind. The space between a
    // and b stays.
    const struct {
        const char* text;
        const char* left;
        const char* right;
        const char* both;
    } rows[] = {
        {"", "", "", ""},
        {"   ", "", "", ""},
        {" \t\na b\r\v\f", "a b\r\v\f", " \t\na b", "a b"},
        {"x", "x", "x", "x"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(trimLeft(row.text), row.left);
        EXPECT_EQ(trimRight(row.text), row.right);
        EXPECT_EQ(trim(row.text), row.both);
    }
}

TEST(Quoting, TrimAndUnquoteQuoteAndUnquote)
{
    // trimAndUnquote trims first and then drops a quote at either end, even without a partner.
    // unquote does not trim and needs a quote at both ends; a lone quote counts as both and gives
    // "". Only the outer pair goes, so a quote in the middle stays.
    const struct {
        const char* text;
        const char* trimmedUnquoted;
        const char* unquoted;
    } rows[] = {
        {"", "", ""},
        {"   ", "", "   "},
        {"\"", "", ""},
        {" \"x\" ", "x", " \"x\" "},
        {"\"abc", "abc", "\"abc"},
        {"abc\"", "abc", "abc\""},
        {"\"x", "x", "\"x"},
        {"\"\"", "", ""},
        {"\"a\"b\"", "a\"b", "a\"b"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(trimAndUnquote(row.text), row.trimmedUnquoted);
        EXPECT_EQ(unquote(row.text), row.unquoted);
    }
    // Empty text gets no quotes.
    EXPECT_EQ(quote(""), "");
    EXPECT_EQ(quote("a b"), "\"a b\"");
    EXPECT_EQ(unquote(quote("x")), "x");
}

TEST(GetLineTrimmed, DropsTrailingControlCharactersAndConsumesTheNewline)
{
    std::istringstream in("x\t\r\ny\n\n\t a\x7F");
    std::string line = "sentinel";
    ASSERT_TRUE(getLineTrimmed(in, line));
    EXPECT_EQ(line, "x");
    // The newline has been consumed with its line, so the next read starts at 'y'.
    EXPECT_EQ(in.peek(), 'y');
    ASSERT_TRUE(getLineTrimmed(in, line));
    EXPECT_EQ(line, "y");
    // An empty line is still a successful read; only the return value tells it from the end of the
    // input.
    ASSERT_TRUE(getLineTrimmed(in, line));
    EXPECT_EQ(line, "");
    // The last line has no newline and still counts. DEL (127) is dropped as a control character.
    ASSERT_TRUE(getLineTrimmed(in, line));
    EXPECT_EQ(line, "\t a");  // only the end is trimmed
    line = "sentinel";
    // At the end of the input the read fails and also clears the line, so the old content is gone.
    EXPECT_FALSE(getLineTrimmed(in, line));
    EXPECT_EQ(line, "");
}

TEST(PadLeft, FillsOnlyWhatIsMissing)
{
    EXPECT_EQ(padLeft("abc", 5, '0'), "00abc");
    // The width is a minimum: longer text is returned whole, never cut.
    EXPECT_EQ(padLeft("abc", 2, '0'), "abc");
    EXPECT_EQ(padLeft("abc", 3, '0'), "abc");
    EXPECT_EQ(padLeft("", 2, ' '), "  ");
}

TEST(RemovingAndReplacing, CharactersAndNewlines)
{
    std::string text = "a-b-c";
    // The return value is the number of characters removed.
    EXPECT_EQ(eraseChar(text, '-'), 2u);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(eraseChar(text, '-'), 0u);

    EXPECT_EQ(withoutChar("x.y.", '.'), "xy");
    text = "x.y.";
    removeChar(text, '.');
    EXPECT_EQ(text, "xy");
    // The second argument is a set of single characters, not a substring.
    EXPECT_EQ(removeChars("a1b2c3", "123"), "abc");
    EXPECT_EQ(removeChars("abc", ""), "abc");
    EXPECT_EQ(replaceChar("a\\b\\c", '\\', '/'), "a/b/c");

    EXPECT_EQ(withoutNewlines("\na\r\nb\r"), "ab");
    text = "\na\r\nb\r";
    removeNewlines(text);
    EXPECT_EQ(text, "ab");
}

TEST(ReplaceAll, NeverOverlapsAndNeverRescansReplacements)
{
    // The scan goes from left to right and continues behind each match: "aaa" with "aa" to "b"
    // gives "ba". Inserted text is not searched again, otherwise "a" to "aa" would never end. An
    // empty pattern matches nothing.
    const struct {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* expected;
    } rows[] = {
        {"aaa", "aa", "b", "ba"},   {"aa", "a", "aa", "aaaa"},  {"abc", "", "x", "abc"},
        {"", "a", "b", ""},         {"a.b.c", ".", "", "abc"},  {"xyz", "q", "r", "xyz"},
        {"abab", "ab", "ba", "baba"}, {"abcabc", "abc", "abc", "abcabc"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.text << " / " << row.pattern);
        EXPECT_EQ(replaceAll(row.text, row.pattern, row.replacement), row.expected);
    }
}

TEST(SplitOnce, CountsTheNonEmptyParts)
{
    // The count does not tell whether a separator was found: "a=" and "abc" both give 1. For "=b"
    // the single part is the second one, so callers can't assume that 1 means the first.
    const struct {
        const char* text;
        const char* first;
        const char* second;
        int count;
    } rows[] = {
        {"a=b=c", "a", "b=c", 2}, {"=b", "", "b", 1}, {"a=", "a", "", 1},
        {"abc", "abc", "", 1},    {"", "", "", 0},    {"=", "", "", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // The old contents must be replaced in every row, even when the text is empty.
        StringPair parts("old", "old");
        EXPECT_EQ(splitOnce(parts, row.text, '='), row.count);
        EXPECT_EQ(parts.first, row.first);
        EXPECT_EQ(parts.second, row.second);
    }
}

TEST(Split, KeepsEmptyPiecesAndAppends)
{
    // A separator at the end adds an empty piece, so "," gives two. Empty text gives none.
    const struct {
        std::string text;
        StringList expected;
    } rows[] = {
        {"a,,b,", {"a", "", "b", ""}},
        {",a", {"", "a"}},
        {"abc", {"abc"}},
        {",", {"", ""}},
        {"", {}},
        {std::string("a,b\0,c", 6), {"a", "b"}},  // read up to the first NUL
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        StringList pieces;
        EXPECT_EQ(split(pieces, row.text, ','), row.expected.size());
        EXPECT_EQ(pieces, row.expected);
    }
    // The return value is the size of the whole list, not the number of new pieces: one old plus
    // two new is 3.
    StringList pieces{"x"};
    EXPECT_EQ(split(pieces, "a;b", ';'), 3u);
    EXPECT_EQ(pieces, (StringList{"x", "a", "b"}));

    pieces.clear();
    // Reading stops at the first NUL before it could act as a separator, so "b" is never reached.
    EXPECT_EQ(split(pieces, std::string("a\0b", 3), '\0'), 1u);
    EXPECT_EQ(pieces, StringList{"a"});
}

TEST(SplitAny, SkipsEmptyPiecesButKeepsTheLast)
{
    // skipEmpty drops only pieces that end at a separator. What follows the last separator is
    // always kept, so ",," still gives one empty piece.
    const struct {
        const char* text;
        const char* separators;
        bool skipEmpty;
        StringList expected;
    } rows[] = {
        {"a,,b,", ",", true, {"a", "b", ""}},
        {"a,,b,", ",", false, {"a", "", "b", ""}},
        {"a;b,c", ",;", false, {"a", "b", "c"}},
        {",,", ",", true, {""}},
        {"abc", ",", true, {"abc"}},
        {"", ",", false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.text << " skip " << row.skipEmpty);
        // The list starts with one element, so the returned size is one more than the row's
        // pieces. It is removed again before the comparison.
        StringList pieces{"x"};
        EXPECT_EQ(splitAny(pieces, row.text, row.separators, row.skipEmpty),
                  row.expected.size() + 1);
        pieces.erase(pieces.begin());
        EXPECT_EQ(pieces, row.expected);
    }
}

TEST(SplitToSetAndSplitList, CollectDistinctPiecesAndNonEmptyTokens)
{
    StringSet set{"b"};
    // The result is the size of the set: "b" was there, the second "a" is a duplicate, and "c",
    // "a" and the empty last piece are new, which makes 4.
    EXPECT_EQ(splitToSet(set, "c,a,b,a,", ','), 4u);
    EXPECT_EQ(set, (StringSet{"", "a", "b", "c"}));

    // Here every empty piece is dropped, the last included, but spaces around a piece stay.
    EXPECT_EQ(splitList("a;;b;"), (StringList{"a", "b"}));
    EXPECT_EQ(splitList(";;"), StringList{});
    EXPECT_EQ(splitList(" a ;b"), (StringList{" a ", "b"}));
}

TEST(Join, AppendsWithSeparatorsBetweenElements)
{
    std::string out = "x";
    // Text already in the output is kept, and no separator is put between it and the first
    // element.
    join(&out, StringList{"a", "b", "c"}, ',');
    EXPECT_EQ(out, "xa,b,c");
    join(&out, StringList{}, ',');
    EXPECT_EQ(out, "xa,b,c");
    // A null output is allowed; the call must simply return.
    join(nullptr, StringList{"a"}, ',');

    out.clear();
    // A set is joined in its sorted order, not in the order of insertion.
    join(&out, StringSet{"c", "a", "b"}, ';');
    EXPECT_EQ(out, "a;b;c");
    out.clear();
    // Empty elements still count, so two of them leave the one separator between them.
    join(&out, StringList{"", ""}, '-');
    EXPECT_EQ(out, "-");
}

}  // namespace
}  // namespace utilities
