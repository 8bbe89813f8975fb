/*
 * Checks colour values, the 80-entry name table, the conversions between colours and text, and the
 * integer hue, saturation and value arithmetic. Most tests walk a table of rows and name the
 * current row with SCOPED_TRACE, so a failure shows which input caused it. Output arguments start
 * from sentinel values, which lets a test tell a written result from an untouched one. The two
 * text directions meet in the round-trip test, where the output of colorToName goes back through
 * parseColor.
 */
#include "utilities/colors.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

namespace utilities {
namespace {

TEST(Color, ValueSemanticsAndOrder)
{
    const Color c(1, 2, 3);
    Color copy;
    EXPECT_EQ(copy, Color(0, 0, 0));
    copy = c;
    EXPECT_EQ(copy, c);
    EXPECT_NE(copy, Color(1, 2, 4));
    // The order is lexicographic: red decides first, then green, then blue, so 1, 9, 9 sorts
    // before 2, 0, 0 despite its larger green and blue.
    EXPECT_TRUE(Color(1, 9, 9) < Color(2, 0, 0));
    EXPECT_TRUE(Color(1, 2, 9) < Color(1, 3, 0));
    EXPECT_TRUE(Color(1, 2, 3) < Color(1, 2, 4));
    // std::set<Color> below needs a strict order; if a colour were less than itself, the set could
    // not recognise duplicates.
    EXPECT_FALSE(c < c);
    EXPECT_TRUE(colorLess(Color(-1, 0, 0), Color(0, 0, 0)));
    EXPECT_EQ(unsetColor(), defaultColor);
    EXPECT_EQ(defaultColor, Color(-1, -1, -1));
}

TEST(ColorNameTable, EightyDistinctNamesAndColours)
{
    std::set<std::string> names;
    std::set<Color> colors;
    for (const ColorName& entry : colorNameTable) {
        names.insert(entry.name);
        colors.insert(Color(entry.r, entry.g, entry.b));
    }
    // The sets drop duplicates, so a size of 80 proves that 80 different names and 80 different
    // colours occur. Two names sharing one colour would break the way back from colour to name.
    EXPECT_EQ(names.size(), 80u);
    EXPECT_EQ(colors.size(), 80u);
    EXPECT_STREQ(colorNameTable[0].name, "Black");
    EXPECT_STREQ(colorNameTable[79].name, "Dark Grey");
    // The word "default" stands for -1, -1, -1 and is handled outside the table.
    EXPECT_EQ(names.count("default"), 0u);
}

TEST(ColorToName, TableNamesDefaultOrComponents)
{
    // A colour gets a name only on an exact match. Otherwise its components are written in decimal
    // without a range check, so 300, 0, -4 comes out as it is.
    const struct {
        Color color;
        const char* expected;
    } rows[] = {
        {{255, 0, 0}, "Red"},           {{0, 0, 0}, "Black"},     {{120, 120, 120}, "Gray55"},
        {{-1, -1, -1}, "default"},      {{1, 2, 3}, "1, 2, 3"},   {{300, 0, -4}, "300, 0, -4"},
        {{198, 195, 198}, "Light Grey"}, {{0, 250, 154}, "Medium Spring Green"},
        {{240, 240, 240}, "Gray90"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.color);
        EXPECT_EQ(colorToName(row.color), row.expected);
    }
}

TEST(ParseColor, NamesAndComponentTriples)
{
    // Leading blanks are skipped before a name, and blanks may surround each number of a triple.
    const struct {
        const char* text;
        Color expected;
    } rows[] = {
        {"Red", {255, 0, 0}},           {"  Red", {255, 0, 0}},
        {"Light Grey", {198, 195, 198}}, {"Dark Slate Gray", {47, 79, 79}},
        {"default", {-1, -1, -1}},      {"1,2,3", {1, 2, 3}},
        {" 1 , 2 , 3 ", {1, 2, 3}},     {"0, 0, 255", {0, 0, 255}},
        {"\t255,255,255", {255, 255, 255}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Color out(7, 7, 7);
        EXPECT_TRUE(parseColor(out, row.text));
        EXPECT_EQ(out, row.expected);
    }
}

TEST(ParseColor, RejectsAndLeavesTheOutputUnchanged)
{
    // Names are case-sensitive and may not have a trailing blank, although a triple may.
    // 4294967297 is 2^32 + 1: wrapped to 32 bits it would become 1 and pass as a valid component,
    // so overflow has to be detected.
    const char* rejected[] = {
        "red",   "Red ",  "Grey50", "",      "   ",     "1,2",     "1,2,3,4", "1,,3",
        "256,0,0", "-1,0,0", "a,1,2", "1, 2, x", "Default", "1.5,2,3", "+,1,2", "4294967297,0,0",
    };
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        Color out(7, 8, 9);
        EXPECT_FALSE(parseColor(out, text));
        EXPECT_EQ(out, Color(7, 8, 9));
    }
}

TEST(ParseColor, RoundTripsEveryNameAndTriple)
{
    for (const ColorName& entry : colorNameTable) {
        const Color c(entry.r, entry.g, entry.b);
        Color out;
        ASSERT_TRUE(parseColor(out, colorToName(c))) << entry.name;
        EXPECT_EQ(out, c);
    }
    // The steps 51, 17 and 85 all divide 255, so each loop reaches both 0 and 255. That gives 6 *
    // 16 * 4 = 384 colours.
    for (int r = 0; r < 256; r += 51) {
        for (int g = 0; g < 256; g += 17) {
            for (int b = 0; b < 256; b += 85) {
                const Color c(r, g, b);
                // Starting at -5 matters for black: a default Color is already 0, 0, 0 and would
                // hide a missing write.
                Color out(-5, -5, -5);
                ASSERT_TRUE(parseColor(out, colorToName(c))) << c;
                EXPECT_EQ(out, c);
            }
        }
    }
}

TEST(IsColorComponent, OnlyZeroTo255)
{
    EXPECT_TRUE(isColorComponent(0));
    EXPECT_TRUE(isColorComponent(255));
    EXPECT_FALSE(isColorComponent(256));
    // The cast turns -1 into 4294967295, so the upper bound alone is enough to refuse it.
    EXPECT_FALSE(isColorComponent(static_cast<std::uint32_t>(-1)));
}

// Receives the three outputs of colorToHsv. Hue is in degrees from 0 to 360, or -1 for none;
// saturation and value run from 0 to 255, with value -1 for a colour out of range.
struct Hsv {
    int h;
    int s;
    int v;
};

TEST(ColorToHsv, IntegerHueSaturationValue)
{
    // For 10, 20, 30 the largest component is the value 30 and the spread is 20, so saturation is
    // 255 * 20 / 30 = 170 and hue is 240 + 60 * (10 - 20) / 20 = 210. For 255, 0, 1 the hue is
    // about 359.8 and is given as 360, so 360 occurs as well as the 0 of pure red.
    const struct {
        Color color;
        Hsv expected;
    } rows[] = {
        {{255, 0, 0}, {0, 255, 255}},    {{0, 255, 0}, {120, 255, 255}},
        {{0, 0, 255}, {240, 255, 255}},  {{255, 255, 0}, {60, 255, 255}},
        {{0, 255, 255}, {180, 255, 255}}, {{255, 0, 255}, {300, 255, 255}},
        {{255, 0, 1}, {360, 255, 255}},  {{100, 50, 0}, {30, 255, 100}},
        {{10, 20, 30}, {210, 170, 30}},  {{128, 128, 128}, {-1, 0, 128}},
        {{0, 0, 0}, {-1, 0, 0}},         {{1, 0, 0}, {0, 255, 1}},
        {{200, 100, 100}, {0, 128, 200}}, {{100, 200, 150}, {150, 128, 200}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.color);
        Hsv hsv{99, 99, 99};
        colorToHsv(hsv.h, hsv.s, hsv.v, row.color);
        EXPECT_EQ(hsv.h, row.expected.h);
        EXPECT_EQ(hsv.s, row.expected.s);
        EXPECT_EQ(hsv.v, row.expected.v);
    }
}

// Components outside 0 to 255 made the integer formulas divide by zero or overflow.
TEST(ColorToHsv, OutOfRangeColoursHaveNoHueSaturationOrValue)
{
    const Color rows[] = {
        defaultColor, {300, 0, -4}, {256, 0, 0}, {0, -1, 0}, {INT_MIN, INT_MAX, 0},
        {INT_MAX, INT_MAX, INT_MAX},
    };
    for (const Color& color : rows) {
        SCOPED_TRACE(color);
        Hsv hsv{99, 99, 99};
        colorToHsv(hsv.h, hsv.s, hsv.v, color);
        EXPECT_EQ(hsv.h, -1);
        EXPECT_EQ(hsv.s, 0);
        // Greys also have hue -1 and saturation 0; only the value of -1 marks a colour as out of
        // range.
        EXPECT_EQ(hsv.v, -1);
    }
}

TEST(HueDistance, HuesWithoutWrapAroundAndValuesOfGreys)
{
    // Two hues give their plain difference, so 360 and 0 are 360 apart. Two colours without hue
    // compare by value: 200 - 128 = 72, and 255 - (-1) = 256 for white against the default. The
    // mixed case depends on the order: a hue first and none second gives INT_MAX, while none first
    // uses its -1 as a number, as in 120 - (-1) = 121.
    const struct {
        Color a;
        Color b;
        int expected;
    } rows[] = {
        {{255, 0, 0}, {0, 255, 0}, 120},
        {{128, 128, 128}, {200, 200, 200}, 72},
        {{255, 0, 0}, {128, 128, 128}, INT_MAX},
        {{128, 128, 128}, {0, 255, 0}, 121},
        {{255, 0, 1}, {255, 0, 0}, 360},
        {defaultColor, defaultColor, 0},
        {defaultColor, {0, 0, 0}, 1},
        {{255, 255, 255}, defaultColor, 256},
        {{255, 0, 0}, defaultColor, INT_MAX},
        {{300, 0, -4}, {0, 0, 255}, 241},
        {{INT_MIN, INT_MIN, INT_MIN}, {INT_MAX, INT_MAX, INT_MAX}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.a << " " << row.b);
        EXPECT_EQ(hueDistance(row.a, row.b), row.expected);
    }
}

}  // namespace
}  // namespace utilities
