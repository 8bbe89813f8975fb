/*
 * Checks the wildcard matcher with a table of answers, with patterns that would take a naive
 * matcher far too long, and with random inputs compared against a slow backtracking matcher. That
 * matcher shares matchCharClass, charEquals and skipPastComma with the code under test, so the
 * comparison cannot reveal a mistake in them. The tests at the end therefore check these helpers
 * directly.
 */
#include "utilities/wildcard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace utilities {
namespace {

// The flags are the two answers expected for one pattern and text, with case ignored and with case
// respected.
struct MatchRow {
    const char* pattern;
    const char* text;
    bool ignoringCase;
    bool withCase;
};

TEST(MatchWildcards, AlternativesStarsAndClasses)
{
    // "[]" matches only empty text, and an unclosed class matches nothing. In "[a-]" the ']' is
    // taken as the end of the range, which leaves the class unclosed. '!' and '^' are ordinary
    // members, not negation. A failed alternative resumes after the next ',' even inside brackets,
    // so "[,x]y" on "y" goes on with the literal "x]y".
    const MatchRow rows[] = {
        {"*.txt,*.log", "a.LOG", true, false},
        {"*.txt,*.log", "a.log", true, true},
        {"*.txt,*.log", "a.doc", false, false},
        {"a?c", "abc", true, true},
        {"a?c", "ac", false, false},
        {"[a-c]x", "bx", true, true},
        {"[c-a]x", "bx", true, true},
        {"[A-Z]1", "q1", true, false},
        {"[abc]", "B", true, false},
        {"", "", true, true},
        {"", "a", false, false},
        {"[]", "", true, true},
        {"[]", "a", false, false},
        {"abc,", "", true, true},
        {"abc,", "abc", true, true},
        {"abc,", "abcd", false, false},
        {"*", "", true, true},
        {"*", "anything at all", true, true},
        {"[a", "a", false, false},
        {"[a", "", false, false},
        {"[a-]", "a", false, false},
        {"[a-]", "]", false, false},
        {"[,x]y", ",y", true, true},
        {"[,x]y", "y", false, false},
        {"[,x]y", "xy", true, true},
        {"[,x]y", "x]y", false, false},  // after the class only "y" is left to try
        {"[,*a]", "Aa]", false, true},   // with case 'A' fails the class, and "*a]" follows its ','
        {"x]y", "x]y", true, true},
        {"a*b*c", "aXbYbZc", true, true},
        {"a*b", "ab", true, true},
        {"*a,b", "b", true, true},
        {"a,*", "zzz", true, true},
        {"x,", "y", false, false},
        {"[!a]", "!", true, true},
        {"[^a]", "b", false, false},
        {"[-a]", "-", true, true},
        {"[a-c-e]", "-", true, true},
        {"ab,", "", true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "'" << row.pattern << "' on '" << row.text << "'");
        EXPECT_EQ(matchWildcards(row.pattern, row.text, false), row.ignoringCase);
        EXPECT_EQ(matchWildcards(row.pattern, row.text, true), row.withCase);
    }
}

TEST(MatchWildcards, ManyStarsFinishAtOnce)
{
    // Trying each '*' at each position multiplies the work: 200 characters can be shared out among
    // 40 stars in astronomically many ways, and a failing match would have to go through them all.
    const std::string stars(40, '*');
    EXPECT_FALSE(matchWildcards(stars + "b", std::string(200, 'a'), true));
    EXPECT_TRUE(matchWildcards(stars + "b", std::string(200, 'a') + "b", true));
    EXPECT_FALSE(matchWildcards("*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b,*a*a*a*a*a*a*c",
                                std::string(300, 'a'), false));
    std::string alternatives;
    // Each of these alternatives fails and starts again on the whole text, so their costs may add
    // up but must not multiply.
    for (int i = 0; i < 30; ++i) {
        alternatives += stars + "x,";
    }
    EXPECT_FALSE(matchWildcards(alternatives + stars + "y", std::string(100, 'a'), true));
}

// Found by fuzzing: every '[' of a run of unclosed or nested classes was read to the end of
// the pattern again for each text position, cubic in the pattern's length. A long pattern on a
// short text keeps that blow-up (some 14 s in the optimised build) while the matching itself,
// pattern by text, stays well under a second even with the sanitizers.
TEST(MatchWildcards, ManyOpenClassesFinishAtOnce)
{
    std::string unclosed;
    std::string nested;
    for (int i = 0; i < 10000; ++i) {
        unclosed += "[ab";
        nested += "[";
    }
    // With "a]" added, nested is one class with the members '[' and 'a'. It takes one of the 60
    // characters, so it fails alone and succeeds when '*' takes the other 59. The classes in
    // unclosed never close, so only the "*" after the ',' can match.
    const std::string text(60, 'a');
    EXPECT_FALSE(matchWildcards(unclosed, text, false));
    EXPECT_FALSE(matchWildcards(nested + "a]", text, true));
    EXPECT_TRUE(matchWildcards(nested + "a]*", text, true));
    EXPECT_TRUE(matchWildcards(unclosed + ",*", text, true));
}

// The matcher as first written: it retries the rest of the pattern from every text position
// for every '*'. Exponential, but the yardstick of every answer on small inputs.
bool backtrackingMatch(const char* p, std::size_t pn, const char* t, std::size_t tn,
                       bool caseSensitive, const char* whole, std::size_t wholeCount)
{
    while (pn > 0) {
        bool nextAlternative = false;
        switch (*p) {
        case '*':
            // First let the '*' stand for nothing. If that fails, it takes one character and the
            // loop returns to the same '*': for "*b" on "Xb", "b" fails at 'X' and then matches
            // the rest.
            if (backtrackingMatch(p + 1, pn - 1, t, tn, caseSensitive, whole, wholeCount)) {
                return true;
            }
            if (tn > 0) {
                ++t;
                --tn;
                continue;
            }
            nextAlternative = true;
            break;
        case ',':
            // With no text left, the alternative before this ',' has matched it all; otherwise the
            // next one starts again from the whole text.
            if (tn == 0) {
                return true;
            }
            ++p;
            --pn;
            t = whole;
            tn = wholeCount;
            continue;
        case '?':
            nextAlternative = tn == 0;
            if (!nextAlternative) {
                ++p, --pn, ++t, --tn;
            }
            break;
        case '[': {
            // Testing tn first keeps *t from being read past the end. A result of 0 covers both a
            // character outside the class and a class that never closes; otherwise it is the
            // length to step over in the pattern.
            const std::size_t taken = tn > 0 ? matchCharClass(p, pn, *t, caseSensitive) : 0;
            nextAlternative = taken == 0;
            if (!nextAlternative) {
                p += taken, pn -= taken, ++t, --tn;
            }
            break;
        }
        default:
            nextAlternative = tn == 0 || !charEquals(*p, *t, caseSensitive);
            if (!nextAlternative) {
                ++p, --pn, ++t, --tn;
            }
            break;
        }
        if (nextAlternative) {
            // Moves p and pn past the next ','; without one, no alternative is left to try.
            if (!skipPastComma(p, pn)) {
                return false;
            }
            t = whole;
            tn = wholeCount;
        }
    }
    // The pattern is used up, so the text must be too. This also decides an empty alternative
    // after a final ','.
    return tn == 0;
}

TEST(MatchWildcards, AgreesWithBacktrackingOnRandomSmallInputs)
{
    // The fixed seed repeats the same cases on each run, and the small alphabets make matches and
    // special characters frequent.
    std::mt19937 random(12345);
    const std::string patternAlphabet = "ab*?,[]-A";
    const std::string textAlphabet = "abB,-]";
    auto pick = [&random](const std::string& alphabet, std::size_t length) {
        std::string s;
        for (std::size_t i = 0; i < length; ++i) {
            s.push_back(alphabet[random() % alphabet.size()]);
        }
        return s;
    };
    for (int round = 0; round < 20000; ++round) {
        const std::string pattern = pick(patternAlphabet, random() % 9);
        const std::string text = pick(textAlphabet, random() % 6);
        const bool caseSensitive = random() % 2 == 0;
        // matchWildcards accepts the whole pattern "[]" on empty text, which the backtracking
        // matcher refuses because a class there needs a character.
        const bool expected = (pattern == "[]" && text.empty()) ||
                              backtrackingMatch(pattern.data(), pattern.size(), text.data(),
                                                text.size(), caseSensitive, text.data(),
                                                text.size());
        ASSERT_EQ(matchWildcards(pattern, text, caseSensitive), expected)
            << "'" << pattern << "' on '" << text << "' case " << caseSensitive;
    }
}

TEST(MatchAlternatives, StartsAtTheGivenTextPositionAndRestartsAlternativesAtTheBeginning)
{
    const std::string text = "xab";
    EXPECT_TRUE(matchAlternatives("ab", 2, text.data() + 1, 2, true, text.data(), 3));
    EXPECT_FALSE(matchAlternatives("ab", 2, text.data(), 3, true, text.data(), 3));
    // "q" fails at 'a'; "xab" is then tried from the 'x', which lies before the starting position.
    EXPECT_TRUE(matchAlternatives("q,xab", 5, text.data() + 1, 2, true, text.data(), 3));
}

// The result is the length of the class with both brackets, 5 for "[abc]x". In "[a-]]" the first
// ']' ends the range and the second closes the class.
TEST(MatchCharClass, CountsTheClassOnlyForAMember)
{
    const struct {
        const char* pattern;
        char c;
        std::size_t expected;
    } rows[] = {
        {"[abc]x", 'b', 5}, {"[abc]x", 'd', 0}, {"[a-z]", 'm', 5}, {"[]", 'a', 0},
        {"[a", 'a', 0},     {"[a-]", 'a', 0},   {"[a-]", ']', 0},  {"[a-]]", ']', 5},
        {"[x,y]", ',', 5},  {"[", 'a', 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.pattern << " / " << row.c);
        EXPECT_EQ(matchCharClass(row.pattern, std::strlen(row.pattern), row.c, true),
                  row.expected);
    }
}

TEST(CharInRange, EitherOrderAndLettersIgnoringCase)
{
    EXPECT_TRUE(charInRange('b', 'a', 'c', true));
    EXPECT_TRUE(charInRange('b', 'c', 'a', true));
    EXPECT_TRUE(charInRange('a', 'a', 'a', true));
    EXPECT_FALSE(charInRange('d', 'a', 'c', true));
    EXPECT_TRUE(charInRange('q', 'A', 'Z', false));
    EXPECT_FALSE(charInRange('q', 'A', 'Z', true));
    // '_' lies between 'Z' and 'a' in ASCII. If the case-sensitive check accepts it, the one
    // ignoring case must accept it too.
    EXPECT_FALSE(charInRange('_', 'A', 'z', true) && !charInRange('_', 'A', 'z', false));
    EXPECT_FALSE(charInRange('[', 'a', 'z', false));  // not a letter
    EXPECT_FALSE(charInRange('5', '0', 'Z', false) != charInRange('5', '0', 'Z', true));
    EXPECT_TRUE(charInRange('\xE9', '\x80', 'a', true));  // signed codes: -23 lies in -128 .. 97
    EXPECT_TRUE(charEquals('a', 'A', false));
    EXPECT_FALSE(charEquals('a', 'A', true));
}

// Cursor and count move together, so they still meet the pattern's end: offset 3 with 4 left, then
// 6 with 1 left. A failed search changes neither.
TEST(SkipPastComma, MovesJustPastTheNextCommaOrChangesNothing)
{
    const char* pattern = "ab,cd,e";
    const char* cursor = pattern;
    std::size_t remaining = 7;
    ASSERT_TRUE(skipPastComma(cursor, remaining));
    EXPECT_EQ(cursor, pattern + 3);
    EXPECT_EQ(remaining, 4u);
    ASSERT_TRUE(skipPastComma(cursor, remaining));
    EXPECT_EQ(cursor, pattern + 6);
    EXPECT_EQ(remaining, 1u);
    EXPECT_FALSE(skipPastComma(cursor, remaining));
    EXPECT_EQ(cursor, pattern + 6);
    EXPECT_EQ(remaining, 1u);

    cursor = pattern;
    remaining = 2;  // the ',' lies beyond the remaining characters
    EXPECT_FALSE(skipPastComma(cursor, remaining));
    EXPECT_EQ(cursor, pattern);
}

}  // namespace
}  // namespace utilities
