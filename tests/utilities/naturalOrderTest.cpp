/*
 * Checks the orderings that sort names with embedded numbers, together with the helpers that
 * locate a trailing number and compare prefixes. Table rows hold only the sign of the expected
 * result, so the comparison functions stay free to return other magnitudes.
 */
#include "utilities/naturalOrder.h"

#include <gtest/gtest.h>

namespace utilities {
namespace {

// Reduces a result to -1, 0 or 1: for 5 it computes 1 - 0, for -3 it computes 0 - 1.
int sign(int v)
{
    return (v > 0) - (v < 0);
}

struct CompareRow {
    const char* a;
    const char* b;
    int expected;
};

TEST(NaturalCompare, IgnoringCaseComparesDigitRunsByValue)
{
    // "a2" precedes "a10" because 2 < 10, and "x9y" precedes "x09z" because the runs are equal and
    // y < z. When only leading zeros differ, as in "a01" and "a1", the longer run comes later. The
    // 22-digit row exceeds 64 bits, so runs cannot be compared through a built-in integer.
    const CompareRow rows[] = {
        {"a2", "a10", -1},   {"a10", "a2", 1},    {"abc", "ABD", -1}, {"a01", "a1", 1},
        {"x9y", "x09z", -1}, {"a1b", "a1", 1},    {"", "", 0},        {"", "a", -1},
        {"a01b", "a1bc", 0}, {"a007", "a7", 1},   {"a0", "a00", -1},  {"10", "9", 1},
        {"12", "13", -1},    {"a12b3", "a12b20", -1}, {"A", "a", 0},  {"\xE9", "a", -1},
        {"1a", "a", -1},     {"9999999999999999999999", "9999999999999999999998", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.a << " / " << row.b);
        EXPECT_EQ(sign(naturalCompare(row.a, row.b, false)), row.expected);
    }
}

TEST(NaturalCompare, WithCaseComparesCharacterCodes)
{
    // Upper-case letters have the smaller codes, so "B2" precedes "a10" whatever the numbers are.
    const CompareRow rows[] = {
        {"abc", "ABC", 1}, {"a1", "ab", -1}, {"ABC", "ABC", 0}, {"B2", "a10", -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.a << " / " << row.b);
        EXPECT_EQ(sign(naturalCompare(row.a, row.b, true)), row.expected);
    }
}

TEST(FindTrailingNumber, LocatesTheLastDigitRunBeforeAnOptionalBracket)
{
    const std::size_t none = std::string::npos;
    const struct {
        const char* text;
        std::size_t first;
        std::size_t last;
    } rows[] = {
        {"D12", 1, 2},  {"pin[12]", 4, 5}, {"A(7)", 2, 2}, {"A)", none, none},
        {"A", none, none}, {"", none, none}, {"7", 0, 0},    {"]", none, none},
        {"5]", 0, 0},   {"12a", none, none}, {"a1b22", 3, 4}, {"[]", none, none},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // 99 matches no row, so a call that left its outputs untouched would fail, even where no
        // number exists and npos is expected.
        std::size_t first = 99;
        std::size_t last = 99;
        findTrailingNumber(row.text, first, last);
        EXPECT_EQ(first, row.first);
        EXPECT_EQ(last, row.last);
    }
}

TEST(ComparePrefixIgnoreCase, ShorterPrefixFirstWhenTheSharedPartAgrees)
{
    // One character is shared and equal ignoring case, so the longer prefix ranks later.
    EXPECT_EQ(comparePrefixIgnoreCase("AB", 2, "Ax", 1), 1);
    EXPECT_EQ(comparePrefixIgnoreCase("Ax", 1, "AB", 2), -1);
    EXPECT_EQ(comparePrefixIgnoreCase("abc", 3, "ABD", 3), -1);
    EXPECT_EQ(comparePrefixIgnoreCase("abX", 2, "ABy", 2), 0);
    // The shared part is empty, and npos as a length ranks above 0.
    EXPECT_EQ(comparePrefixIgnoreCase("", std::string::npos, "5", 0), 1);
}

TEST(CompareNumberedNames, TrailingNumbersByValueThenPrefixesThenTexts)
{
    // A differing prefix decides before the number: "B1" follows "a2" although 1 < 2. With equal
    // prefixes the values decide, and equal values leave it to the texts, so "a01" precedes "a1",
    // the reverse of naturalCompare.
    const CompareRow rows[] = {
        {"A2", "A10", -1},     {"pin[3]", "pin[12]", -1}, {"a2", "A2", 0},   {"a01", "a1", -1},
        {"AB2", "A10", 1},     {"x", "x1", -1},           {"", "5", 1},      {"abc", "ABD", -1},
        {"B1", "a2", 1},       {"A10", "A9", 1},          {"", "", 0},       {"D12", "D12", 0},
        // An overflowing run reads as the largest 32-bit value, never as a wrapped one.
        {"x4294967297", "x5", 1},
        {"x99999999999", "x2147483647", 1},  // equal readings, then the texts decide
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.a << " / " << row.b);
        EXPECT_EQ(sign(compareNumberedNames(row.a, row.b)), row.expected);
        // Swapping the arguments must flip the sign, which sorting relies on.
        EXPECT_EQ(sign(compareNumberedNames(row.b, row.a)), -row.expected);
    }
}

}  // namespace
}  // namespace utilities
