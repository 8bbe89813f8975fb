#include "utilities/tclQuote.h"

#include <gtest/gtest.h>

namespace utilities {
namespace {

TEST(TclQuote, UnchangedBracedOrEscaped)
{
    const struct {
        const char* text;
        const char* expected;
    } rows[] = {
        {"abc", "abc"},       {"a b", "{a b}"},       {"", "{}"},           {"$x", "{$x}"},
        {"a;b", "{a;b}"},     {"a\tb", "{a\tb}"},     {"[x]", "{[x]}"},     {"a{b", "a\\{b"},
        {"a b{", "a\\ b\\{"}, {"#x", "\\#x"},         {"x#", "x#"},         {"a]", "a]"},
        {"a\n", "a\\n"},      {"\"q\"", "\\\"q\""},   {"x\"y", "x\"y"},     {"a\\b", "a\\\\b"},
        {"}", "\\}"},         {"a\r", "a\r"},         {"# $[;\t", "\\#\\ \\$\\[\\;\\\t"},
        {"\"a b", "\\\"a\\ b"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(tclQuote(row.text), row.expected);
    }
}

TEST(TclEscape, EscapesEverySpecialCharacterAndQuoteOrHashOnlyFirst)
{
    EXPECT_EQ(tclEscape("a b"), "a\\ b");
    EXPECT_EQ(tclEscape("#a#"), "\\#a#");
    EXPECT_EQ(tclEscape("\"a\""), "\\\"a\"");
    EXPECT_EQ(tclEscape("x\n\ny"), "x\\n\\ny");
    EXPECT_EQ(tclEscape("]\r"), "]\r");
    EXPECT_EQ(tclEscape(""), "");
}

}  // namespace
}  // namespace utilities
