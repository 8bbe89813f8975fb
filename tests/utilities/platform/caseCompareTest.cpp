/*
 * Checks the comparisons that ignore case, for narrow text, for a limited number of characters and
 * for wide text. The narrow results are judged by sign only, whereas the wide form has to return
 * exactly -1, 0 or 1.
 */
#include "utilities/platform/caseCompare.h"

#include <gtest/gtest.h>

namespace utilities {
namespace platform {
namespace {

int sign(int v)
{
    return (v > 0) - (v < 0);
}

TEST(CaseCompare, FoldsCaseAndOrdersLikeStrcmp)
{
    const struct {
        const char* a;
        const char* b;
        int expected;
    } rows[] = {
        {"abc", "ABC", 0},  {"ABC", "abd", -1}, {"abd", "ABC", 1}, {"", "", 0},
        {"a", "", 1},       {"", "a", -1},      {"Zeta", "zetA", 0},
        {"\xe9", "a", 1},   // bytes above 127 compare as unsigned
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.a << " / " << row.b);
        EXPECT_EQ(sign(compareIgnoreCase(row.a, row.b)), row.expected);
    }
}

TEST(CaseCompare, LimitedCountStopsEarly)
{
    EXPECT_EQ(compareIgnoreCaseN("abcX", "ABCy", 3), 0);
    // The fourth characters decide, with x before y once case is folded.
    EXPECT_LT(compareIgnoreCaseN("abcX", "ABCy", 4), 0);
    // A count beyond the end is harmless, because comparing stops at the terminator.
    EXPECT_EQ(compareIgnoreCaseN("ab", "AB", 10), 0);
    EXPECT_EQ(compareIgnoreCaseN("x", "y", 0), 0);
}

TEST(CaseCompare, WideFormFoldsAndOrdersAsUnsigned)
{
    const struct {
        const wchar_t* a;
        const wchar_t* b;
        int expected;
    } rows[] = {
        {L"abc", L"ABC", 0}, {L"ABC", L"abd", -1}, {L"ab", L"abc", -1}, {L"abc", L"ab", 1},
        {L"", L"", 0},       {L"a_", L"aB", -1},
        {L"\x10000", L"a", 1},  // beyond the 16-bit range
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.expected);
        EXPECT_EQ(compareIgnoreCaseWide(row.a, row.b), row.expected);
        EXPECT_EQ(compareIgnoreCaseWide(row.b, row.a), -row.expected);
    }
}

}  // namespace
}  // namespace platform
}  // namespace utilities
