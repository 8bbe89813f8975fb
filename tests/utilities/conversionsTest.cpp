/*
 * Pins down the exact results of converting text to numbers and booleans, of formatting numbers as
 * text, and of checking whether a text is a number or a usable regular expression. The lenient
 * readers take the longest usable prefix and answer 0 when there is none, while tryParseInt wants
 * the whole text and otherwise leaves its output alone. The formatting tables compare literal
 * strings, so rounding direction, the sign of a rounded zero and a bare decimal point are all part
 * of the expected behaviour. Changing one of these details in a formatter shows up here as a
 * failed row.
 */
#include "utilities/conversions.h"

#include "tests/utilities/RepeatedText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <string>

namespace utilities {
namespace {

// NaN compares unequal even to itself, so the rows that use it compare the resulting text and not
// a number.
const double nan = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

TEST(StringToInt, ReadsLikeAtoiAndClampsOverflow)
{
    // Reading skips leading white space, takes one sign and then digits up to the first other
    // character. In "- 5" the blank follows the sign, so no digit is found and the answer is 0.
    // The long run of zeros before 7 shows that clamping must go by the value and not by the
    // number of digits.
    const struct {
        const char* text;
        int expected;
    } rows[] = {
        {"42", 42},          {"  -17x", -17},       {"+8", 8},          {"abc", 0},
        {"", 0},             {"- 5", 0},            {"\t\n 12 3", 12},  {"1.9", 1},
        {"2147483647", INT_MAX},      {"2147483648", INT_MAX},  {"99999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},     {"-2147483649", INT_MIN}, {"-99999999999999999999", INT_MIN},
        {"000000000000000000007", 7},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(stringToInt(row.text), row.expected);
        // The long version is held to the same int limits, even on platforms where long has 64
        // bits: "2147483648" still gives INT_MAX.
        EXPECT_EQ(stringToLong(row.text), row.expected);
    }
}

TEST(StringToDouble, AtofAndStreamReadings)
{
    EXPECT_EQ(stringToDouble(" 1.5e3x"), 1500.0);
    EXPECT_EQ(stringToDouble("abc"), 0.0);
    EXPECT_EQ(stringToDouble("-.25"), -0.25);
    // A value too large for a double becomes infinity; it is not clamped to the largest finite
    // number.
    EXPECT_EQ(stringToDouble("1e999"), infinity);
    EXPECT_EQ(parseDouble("  2.5xyz"), 2.5);
    EXPECT_EQ(parseDouble("abc"), 0.0);
    EXPECT_EQ(parseDouble(""), 0.0);
    EXPECT_EQ(parseDouble("-3"), -3.0);
}

TEST(StringToBool, WordsInAnyCaseOtherwiseANonZeroNumber)
{
    // Only the whole words true and false count, in any case. Other text is read as a number, so
    // "true " with its trailing blank and "yes" both read as 0 and give false, while " 1" and "-1"
    // give true.
    const struct {
        const char* text;
        bool expected;
    } rows[] = {
        {"TRUE", true}, {"True", true}, {"true", true}, {"FALSE", false}, {"false", false},
        {"yes", false}, {"2", true},    {" 1", true},   {"", false},      {"0", false},
        {"true ", false}, {"-1", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(stringToBool(row.text), row.expected);
    }
}

TEST(TryParseInt, AcceptsOnlyAWholeInRangeNumberAndLeavesTheOutputOtherwise)
{
    const struct {
        const char* text;
        bool ok;
        int expected;
    } rows[] = {
        {"42", true, 42},  {"-7", true, -7},  {"2147483647", true, INT_MAX},
        {"-2147483648", true, INT_MIN},       {" 42", false, 0},  {"42 ", false, 0},
        {"4x", false, 0},  {"", false, 0},    {"2147483648", false, 0},  {"1.0", false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // 12345 is not an expected value in any row, so it reveals both a missing write on success
        // and a stray write on failure. The expected column of a refused row is not used.
        int value = 12345;
        EXPECT_EQ(tryParseInt(row.text, value), row.ok);
        EXPECT_EQ(value, row.ok ? row.expected : 12345);
    }
}

TEST(NumberToText, PlainDecimalForms)
{
    // INT_MIN has no positive counterpart in int, so a formatter that negated the value in that
    // type before writing digits would overflow. The INT64_MIN check covers the same edge for 64
    // bits.
    EXPECT_EQ(intToString(INT_MIN), "-2147483648");
    EXPECT_EQ(intToString(0), "0");
    EXPECT_EQ(longToString(INT32_MAX), "2147483647");
    EXPECT_EQ(int64ToString(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(unsignedToString(UINT32_MAX), "4294967295");
    EXPECT_EQ(uint64ToString(UINT64_MAX), "18446744073709551615");
    EXPECT_EQ(intToWString(-12), L"-12");
    EXPECT_EQ(boolToString(true), "true");
    EXPECT_EQ(boolToString(false), "false");
    EXPECT_EQ(doubleToFixedString(3.14159265358979), "3.141593");
    EXPECT_EQ(doubleToFixedString(2), "2.000000");
    EXPECT_EQ(roundDouble(2.5), 3.0);
    // Halves go towards positive infinity, as with floor(x + 0.5): -2.5 + 0.5 = -2. std::round
    // would give -3 here.
    EXPECT_EQ(roundDouble(-2.5), -2.0);
    EXPECT_EQ(roundDouble(-2.6), -3.0);
}

TEST(DoubleToString, FixedDigitsWithTheirOddities)
{
    // Zero decimals still leave the point, as in "4.", and a negative count acts as 0. Exact
    // halves go away from zero: 0.125 gives 0.13 and 2.5 gives "3.", where printf would usually
    // round to even. The double nearest to 1.005 lies slightly below it, so that row gives 1.00.
    // The minus sign survives even when all digits round to zero.
    const struct {
        double value;
        int decimals;
        const char* expected;
    } rows[] = {
        {0.05, 2, "0.05"},    {123.456, 2, "123.46"}, {3.6, 0, "4."},       {-0.001, 2, "-0.00"},
        {0.0, 2, "0.00"},     {0.0, 0, "0."},         {-3.6, 0, "-4."},     {0.001, 2, "0.00"},
        {0.005, 3, "0.005"},  {1.005, 2, "1.00"},      {99.9951, 2, "100.00"}, {2.5, 0, "3."},
        {0.125, 2, "0.13"},   {-0.125, 2, "-0.13"},   {1e20, 1, "100000000000000000000.0"},
        {1.5, -3, "2."},      {nan, 2, "nan"},        {infinity, 2, "inf"}, {-infinity, 0, "-inf"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.value << " with " << row.decimals);
        EXPECT_EQ(doubleToString(row.value, row.decimals), row.expected);
    }
    // Very small values keep every requested place, up to the bound.
    EXPECT_EQ(doubleToString(5e-324, 1074).substr(0, 6), "0.0000");
    // 5e-324 is read as the smallest positive double, 2^-1074. Its exact decimal form has 1074
    // places and ends in 5, so that many places are enough to write any double in full.
    EXPECT_EQ(doubleToString(5e-324, 1074).back(), '5');
    // The 5000 requested places are cut to 1074; the other two characters are "1.".
    EXPECT_EQ(doubleToString(1.0, 5000).size(), 2u + 1074u);
}

TEST(DoubleToShortString, DropsTrailingZerosAndPoint)
{
    // Ten decimals are kept before trimming: 1e-10 still shows its digit, while 1e-11 shrinks to
    // "0", or to "-0" when negative. Trimming stops at the decimal point, so the zeros of 100
    // stay.
    const struct {
        double value;
        const char* expected;
    } rows[] = {
        {2.5, "2.5"}, {100, "100"}, {1e-11, "0"}, {-1e-11, "-0"}, {3.0, "3"},
        {0.1, "0.1"}, {-12.125, "-12.125"}, {1e-10, "0.0000000001"}, {nan, "nan"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(doubleToShortString(row.value), row.expected);
    }
}

TEST(FormatGroupedInt, OneSpaceBetweenGroupsOfThree)
{
    // Groups are counted from the right and the sign is not counted as a digit, so -999 gets no
    // space.
    const struct {
        int value;
        const char* expected;
    } rows[] = {
        {0, "0"},          {999, "999"},       {1000, "1 000"},    {-1234567, "-1 234 567"},
        {-999, "-999"},    {123456, "123 456"}, {INT_MIN, "-2 147 483 648"},
        {INT_MAX, "2 147 483 647"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(formatGroupedInt(row.value), row.expected);
    }
}

TEST(FormatFixed, GroupedWholePartAndRoundedFraction)
{
    // Rounding comes before grouping: 999.9999 with 3 decimals carries into the whole part and
    // becomes "1 000.000". Unlike doubleToString, a count of 0 still writes one zero after the
    // point, so 3.7 becomes "4.0". The fraction keeps its leading zeros, as in "0.0500".
    const struct {
        double value;
        int decimals;
        const char* expected;
    } rows[] = {
        {12345.678, 2, "12 345.68"}, {1.999, 2, "2.00"},   {0.05, 4, "0.0500"},
        {0.5, 4, "0.5000"},          {-0.001, 2, "-0.00"}, {1234.5, 1, "1 234.5"},
        {3.2, 0, "3.0"},             {3.7, 0, "4.0"},      {-1234567.25, 1, "-1 234 567.3"},
        {999.9999, 3, "1 000.000"},  {0.0, 2, "0.00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.value << " with " << row.decimals);
        EXPECT_EQ(formatFixed(row.value, row.decimals), row.expected);
    }
}

// Ten or more decimals overflowed a 32-bit fraction, and a whole part beyond the 32-bit range,
// NaN or an infinity converted to an undefined integer.
TEST(FormatFixed, ManyDecimalsHugeAndNonFiniteValuesHaveDefinedTexts)
{
    // 0.5, 0.25 and 1.5 are exact in binary, so their long fractions end in plain zeros and no
    // representation error shows up in the last places.
    const struct {
        double value;
        int decimals;
        const char* expected;
    } rows[] = {
        {0.5, 10, "0.5000000000"},
        {0.25, 12, "0.250000000000"},
        {1.5, 18, "1.500000000000000000"},
        {1.5, 40, "1.500000000000000000"},  // bounded to 18 decimals
        {2.5, -1, "3.0"},                   // a negative count reads as 0
        {3e9, 2, "3 000 000 000.00"},
        {2147483647.999, 2, "2 147 483 648.00"},  // the carry leaves the 32-bit range
        {-4294967296.5, 1, "-4 294 967 296.5"},
        {1e20, 0, "100 000 000 000 000 000 000.0"},
        {nan, 2, "nan"},
        {infinity, 2, "inf"},
        {-infinity, 2, "-inf"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.value << " with " << row.decimals);
        EXPECT_EQ(formatFixed(row.value, row.decimals), row.expected);
    }
    const std::string huge = formatFixed(-1e300, 0);
    // Only the leading digits are compared, because the later ones belong to the double nearest to
    // 1e300 and are not all zero.
    EXPECT_EQ(huge.substr(0, 9), "-1 000 00");
    // The 301 digits split into one leading digit and 100 groups of three, which accounts for the
    // 100 spaces.
    EXPECT_EQ(huge.size(), 1 + 301 + 100 + 2u);  // sign, 301 digits, 100 spaces, ".0"
}

TEST(FormatByteSize, BytesKilobytesAndMegabytes)
{
    // The unit is chosen from the raw byte count, before rounding. 1048575 is one byte short of a
    // megabyte, so it stays in kilobytes and 1023.999 rounds to "1 024.00 KB". Negative counts are
    // less than 1024 and therefore stay in bytes, whatever their size.
    const struct {
        int bytes;
        const char* expected;
    } rows[] = {
        {0, "0 bytes"},           {1, "1 bytes"},          {1023, "1 023 bytes"},
        {-5000, "-5 000 bytes"},  {1024, "1.00 KB"},       {1536, "1.50 KB"},
        {1048575, "1 024.00 KB"}, {1048576, "1.00 MB"},    {1572864, "1.50 MB"},
        {INT_MAX, "2 048.00 MB"}, {INT_MIN, "-2 147 483 648 bytes"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bytes);
        EXPECT_EQ(formatByteSize(row.bytes), row.expected);
    }
}

TEST(TextTests, IntegerNumberAndBoolTexts)
{
    // These tests look at which characters occur, not at their arrangement: "-" and "1-2" pass as
    // integers and "1.2.3" as a number. A positive answer therefore does not mean that the text is
    // one well-formed number. Empty text fails all three. In these rows, the boolean test accepts
    // integer texts as well as the word False.
    const struct {
        const char* text;
        bool integer;
        bool number;
        bool boolean;
    } rows[] = {
        {"-", true, true, true},     {"1-2", true, true, true},  {"", false, false, false},
        {"1.5", false, true, false}, {".", false, true, false},  {"1.2.3", false, true, false},
        {"False", false, false, true}, {"-12", true, true, true}, {"yes", false, false, false},
        {"12 ", false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(isIntegerText(row.text), row.integer);
        EXPECT_EQ(isNumberText(row.text), row.number);
        EXPECT_EQ(isBoolText(row.text), row.boolean);
    }
}

using testing_support::repeated;

// Run under a short time limit: a possessive quantifier before a comment group once sent the
// expression parser into an endless loop, and Boost takes minutes to build the expressions
// that are refused below, walking every path through their alternatives.
TEST(IsValidRegex, BuildsAPerlExpressionAtOnce)
{
    // False covers malformed patterns such as "(" or "a{3,2}" and also well-formed ones that cost
    // too much to build. Sixteen groups "(|||)" in a lookbehind offer 4^16, about 4.3 billion,
    // paths, and thirty groups "(?:|)" offer 2^30, about 1.1 billion. The same groups are accepted
    // inside \Q...\E, a character class or an (?x) comment, because there they are plain text. A
    // cost check must therefore follow the quoting rules of the syntax and not just count
    // parentheses.
    const struct {
        std::string pattern;
        bool valid;
    } rows[] = {
        {"a+b", true},
        {"^(?:.*)?(%(.*)%)(?:.*)?$", true},
        {"", true},
        {"1?+(?#)1", true},
        {"a?+(?#x)b?", true},
        {"a*+(?#c)b+", true},
        {"x++(?#)y", true},
        {"(?###)00?+(?#_##)LLLLLL?", true},
        {"a{2,3}+(?#)", true},
        {"(", false},
        {"[a", false},
        {"*a", false},
        {"a++(?#)(", false},
        {"a{3,2}", false},
        {"(?<=" + repeated("(|||)", 16) + "x|y)", false},
        {"(?<=" + repeated("(|||)", 20) + "x|y)", false},
        {"(?:" + repeated("(?:|)", 30) + ")*", false},
        {repeated("(?:|)", 30) + "\\z", false},
        {"(" + repeated("(?:|)", 30) + "x)(|(?1))", false},
        {"((?:|))" + repeated("(?:|)", 30) + "x(|(?1))", false},
        {repeated("(" + repeated("(?:|)", 8) + ")a", 3) + "x(|(?1)(?2)(?3))", false},
        {"(?<=\\Q" + repeated("(|||)", 16) + "\\E)", true},
        {"(?<=[" + repeated("(|||)", 16) + "])", true},
        {"(?x)(?<=a#" + repeated("(|||)", 16) + "\n)", true},
        {"(?<=\\d{3}-)\\d{4}", true},
        {"(?<!\\$)\\b\\d+(?:\\.\\d{2})?\\b", true},
        {"(?<=\\bv)\\d+(?:\\.\\d+){0,3}", true},
        {"\\((?:[^()]++|(?R))*\\)", true},
        {"(?<expr>(?<term>\\d+|\\((?&expr)\\))(?:[-+*/](?&term))*)", true},
        {"(?x) ^ (?<year>\\d{4}) - (?<month>\\d{2})  # a date", true},
        {"^PIN_(?:A|B|C|D)[0-9]+(?:_N|_P)?$", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pattern);
        // Only the verdict is compared; a build that is slow or never ends shows up through the
        // time limit of the test run.
        EXPECT_EQ(isValidRegex(row.pattern), row.valid);
    }
}

}  // namespace
}  // namespace utilities
