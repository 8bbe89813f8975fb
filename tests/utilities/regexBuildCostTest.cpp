#include "utilities/regexBuildCost.h"

#include "tests/utilities/RepeatedText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace utilities {
namespace {

using testing_support::repeated;

// Boost's walks grow by these factors from the smaller pattern to the larger (counted with an
// instrumented Boost 1.81); the bound must grow about as fast.
TEST(RegexBuildCost, GrowsAsFastAsTheWalksOfTheBuilder)
{
    const struct {
        const char* what;
        std::function<std::string(int)> pattern;
        int smaller;
        int larger;
        std::uint64_t factor;
    } rows[] = {
        {"lookbehind width", [](int k) { return "(?<=" + repeated("(?:a|b|c|d)", k) + ")"; },
         6, 10, 256},
        {"alternatives walked again from a repeat",
         [](int k) { return "(?:" + repeated("(?:|)", 4) + "(?:" + repeated("|", k) + "))*"; },
         100, 400, 16},
        {"alternatives before the end of the text",
         [](int k) { return repeated("(?:|)", k) + "\\z"; }, 4, 8, 16},
        {"alternatives before a '$' without (?m)",
         [](int k) { return "(?-m)" + repeated("(?:|)", k) + "$"; }, 4, 8, 16},
        {"a recursion that goes on after its group",
         [](int k) { return "((?:|))" + repeated("(?:|)", k) + "x(|(?1))"; }, 4, 8, 16},
        {"recursions into three groups", [](int k) {
             return repeated("(" + repeated("(?:|)", k) + ")a", 3) + "x(|(?1)(?2)(?3))";
         }, 4, 8, 4096},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::uint64_t smaller = regexBuildCost(row.pattern(row.smaller));
        const std::uint64_t larger = regexBuildCost(row.pattern(row.larger));
        EXPECT_GE(larger / smaller, row.factor / 2) << smaller << " then " << larger;
    }
}

TEST(RegexBuildCost, SaturatesAtTheLargestValue)
{
    const std::string patterns[] = {
        "(?<=" + repeated("(|||)", 40) + "x|y)",
        repeated("(?:|)", 100) + "\\z",
        "(" + repeated("(?:|)", 100) + "x)(|(?1))",
        repeated("(", 500) + repeated(")", 500),
    };
    for (const std::string& pattern : patterns) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(regexBuildCost(pattern), std::numeric_limits<std::uint64_t>::max());
    }
}

// Alternatives that Boost reads as characters cost what other characters do.
TEST(RegexBuildCost, HiddenAlternativesCountAsCharacters)
{
    const struct {
        const char* pattern;
        const char* plain;
    } rows[] = {
        {"(?<=\\Q(|||)(|||)\\E)", "(?<=\\Qxxxxxxxxxx\\E)"},
        {"(?<=[(|||)(|||)])", "(?<=[x])"},
        {"(?<=[^]|(|]x)", "(?<=[^x]x)"},
        {"(?<=(?#(|||)x)", "(?<=x)"},
        {"(?x)(?<=a#(|||)(|||)\n)", "(?x)(?<=a#xxxxxxxxxx\n)"},
        {"(?x)(?<=a # (|||)\r)", "(?x)(?<=a)"},
        {"(?<=\\(\\|\\|\\|\\))", "(?<=xxxxx)"},
        {"(?<=\\c(\\c|\\c))", "(?<=xxx)"},
        {"(?<=\\x{7c}\\x{7C})", "(?<=xx)"},
        {"(?<a(|)b>x)", "(?<n>x)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pattern);
        EXPECT_EQ(regexBuildCost(row.pattern), regexBuildCost(row.plain));
    }
}

// Alternatives that Boost reads as such, where a simpler reading of the pattern would take
// them for characters, cost at least what they cost in plain sight.
TEST(RegexBuildCost, AlternativesThatBoostReadsCount)
{
    const std::string groups = repeated("(|||)", 6) + "x|y)";
    const std::uint64_t inPlainSight = regexBuildCost("(?<=" + groups);
    const char* const prefixes[] = {
        "(?<=[a-[:]",        // a range up to '[', then ':', ends the class at the first ']'
        "(?<=[]|(]",         // a ']' first in a class is a character
        "(?<=[\\]|(]",       // and so is an escaped one
        "(?<=[\\c]]",        // \c takes the next character as a control character
        "(?<=\\c)",          // there too
        "(?<=(?#\\)",        // a comment ends at the first ')', escaped or not
        "(?<=\\Q\\\\E",      // "\\E" ends a quotation: the quoted text is one '\'
        "(?<=((?x))#",       // (?x) holds to the end of its group only
        "(?x)(?<=a#\r",      // a comment in (?x) mode ends at CR as well
        "(?<=(?<a)b>",       // a group's name ends at '>'
        "(?<=(?(<a)b>)",     // so does a condition's
        "(?<=\\x{41}",       // \x{41} is one character, "{41}" no repeat
        "(?<=x{ 2 }",        // spaces may stand in a repeat count
    };
    for (const char* prefix : prefixes) {
        SCOPED_TRACE(prefix);
        EXPECT_GE(regexBuildCost(prefix + groups), inPlainSight);
    }
}

}  // namespace
}  // namespace utilities
