#ifndef UTILITIES_COLORS_H
#define UTILITIES_COLORS_H

#include <cstdint>
#include <ostream>
#include <string>

namespace utilities {

// An RGB colour; each component is 0 to 255 in a valid colour.
struct Color {
    // constexpr, so that defaultColor is set before any initialiser of the library runs.
    constexpr Color() : r(0), g(0), b(0) {}
    constexpr Color(int red, int green, int blue) : r(red), g(green), b(blue) {}
    constexpr Color(const Color& other) : r(other.r), g(other.g), b(other.b) {}

    Color& operator=(const Color& other)
    {
        if (this != &other) {
            r = other.r;
            g = other.g;
            b = other.b;
        }
        return *this;
    }

    bool operator==(const Color& other) const
    {
        return r == other.r && g == other.g && b == other.b;
    }
    bool operator!=(const Color& other) const { return !(*this == other); }
    // By r, then g, then b.
    bool operator<(const Color& other) const;

    int r;
    int g;
    int b;
};

std::ostream& operator<<(std::ostream& out, const Color& c);

// The same order as Color::operator<.
bool colorLess(const Color& a, const Color& b);

// One entry of the table of named colours.
struct ColorName {
    const char* name;
    int r;
    int g;
    int b;
};

constexpr int colorNameCount = 80;
extern const ColorName colorNameTable[colorNameCount];

// The unset colour (-1, -1, -1), the one that the name "default" stands for.
extern const Color defaultColor;

// (-1, -1, -1).
Color unsetColor();

// The colour's name from the table, "default" for defaultColor, otherwise its components:
// (255, 0, 0) => Red, (1, 2, 3) => 1, 2, 3; (300, 0, -4) => 300, 0, -4.
std::string colorToName(const Color& c);

// Reads a name of the table or "default" (exactly, after leading white space: "  Red" but not
// "red" or "Red "), or three components 0 to 255 separated by ',' (" 1 , 2 , 3 "). Writes out
// only on success.
bool parseColor(Color& out, const std::string& text);

// v < 256; a negative int passed in is a large unsigned value and fails.
bool isColorComponent(std::uint32_t v);

// Integer hue (0 to 360, both red; -1 for a grey), saturation (0 to 255) and value (0 to 255):
// (10, 20, 30) => 210, 170, 30. A colour with a component outside 0 to 255, defaultColor
// among them, has no hue, no saturation and no value: -1, 0, -1.
void colorToHsv(int& h, int& s, int& v, const Color& c);

// r == g and r == b.
bool isGrey(const Color& c);

// How far apart two hues are, without wrap-around at 360; when b is grey: the difference of
// the values if a is grey too, else 2147483647. A grey a counts with hue -1:
// ((128, 128, 128), (0, 255, 0)) => 121.
int hueDistance(const Color& a, const Color& b);

}  // namespace utilities

#endif
