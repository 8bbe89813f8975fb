/*
 * Translates colours to and from text and measures them by hue, saturation and value in integer
 * arithmetic. One table feeds two lookup maps, one for each direction, both built on first use and
 * constant afterwards. Text that starts with a letter is looked up as a name, other text is read
 * as three components. Validity rests on one unsigned comparison, which both the component parser
 * and the HSV conversion use; hueDistance then works on the converted values.
 */
#include "utilities/colors.h"

#include "utilities/conversions.h"
#include "utilities/strings.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>

namespace utilities {

// Keep colorNameCount equal to the number of rows: more rows do not compile, and fewer leave
// entries with a null name, from which the maps cannot build a string. The rows are constants, so
// the table is ready before any initialiser runs. Names are looked up exactly as spelt here, with
// case and inner spaces.
const ColorName colorNameTable[colorNameCount] = {
    {"Black",                 0,   0,   0},
    {"Gray10",               20,  20,  20},
    {"Gray20",               40,  40,  40},
    {"Gray30",               60,  60,  60},
    {"Gray40",               80,  80,  80},
    {"Gray50",              100, 100, 100},
    {"Gray55",              120, 120, 120},
    {"Gray60",              140, 140, 140},
    {"Gray65",              160, 160, 160},
    {"Gray70",              180, 180, 180},
    {"Gray75",              200, 200, 200},
    {"Gray80",              220, 220, 220},
    {"Gray90",              240, 240, 240},
    {"White",               255, 255, 255},
    {"Yellow",              255, 255,   0},
    {"Gold",                255, 215,   0},
    {"Khaki",               240, 230, 140},
    {"Wheat",               245, 222, 179},
    {"Tan",                 210, 180, 140},
    {"Goldenrod",           218, 165,  32},
    {"Orange",              255, 165,   0},
    {"Coral",               255, 127,  80},
    {"Salmon",              250, 128, 114},
    {"Orange Red",          255,  69,   0},
    {"Red",                 255,   0,   0},
    {"Indian Red",          205,  92,  92},
    {"Firebrick",           178,  34,  34},
    {"Brown",               165,  42,  42},
    {"Sienna",              160,  82,  45},
    {"Maroon",              176,  48,  96},
    {"Medium Violet Red",   199,  21, 133},
    {"Violet Red",          208,  32, 144},
    {"Pink",                255, 192, 203},
    {"Green",                 0, 255,   0},
    {"Spring Green",          0, 255, 127},
    {"Medium Spring Green",   0, 250, 154},
    {"Green Yellow",        173, 255,  47},
    {"Pale Green",          152, 251, 152},
    {"Yellow Green",        154, 205,  50},
    {"Lime Green",           50, 205,  50},
    {"Medium Sea Green",     60, 179, 113},
    {"Sea Green",            46, 139,  87},
    {"Forest Green",         34, 139,  34},
    {"Olive Drab",          107, 142,  35},
    {"Dark Olive Green",     85, 107,  47},
    {"Dark Green",            0, 100,   0},
    {"Dark Slate Gray",      47,  79,  79},
    {"Cadet Blue",           95, 158, 160},
    {"Medium Aquamarine",   102, 205, 170},
    {"Aquamarine",          127, 255, 212},
    {"Turquoise",            64, 224, 208},
    {"Cyan",                  0, 255, 255},
    {"Blue",                  0,   0, 255},
    {"Medium Blue",           0,   0, 205},
    {"Medium Slate Blue",   123, 104, 238},
    {"Cornflower Blue",     100, 149, 237},
    {"Sky Blue",            135, 206, 235},
    {"Light Blue",          173, 216, 230},
    {"Light Steel Blue",    176, 196, 222},
    {"Steel Blue",           70, 130, 180},
    {"Dark Slate Blue",      72,  61, 139},
    {"Navy",                  0,   0, 128},
    {"Midnight Blue",        25,  25, 112},
    {"Dark Orchid",         153,  50, 204},
    {"Medium Orchid",       186,  85, 211},
    {"Orchid",              218, 112, 214},
    {"Magenta",             255,   0, 255},
    {"Violet",              238, 130, 238},
    {"Plum",                221, 160, 221},
    {"Thistle",             216, 191, 216},
    {"Blue Violet",         138,  43, 226},
    {"Slate Blue",          106,  90, 205},
    {"Dark Red",            132,   0,   0},
    {"Dark Cyan",             0, 130, 132},
    {"Dark Magenta",        132,   0, 132},
    {"Dark Blue",             0,   0, 132},
    {"Mid Green",             0, 130,   0},
    {"Mid Brown",           132, 130,   0},
    {"Light Grey",          198, 195, 198},
    {"Dark Grey",           132, 130, 132},
};

// Its components are outside 0 to 255, so it cannot coincide with a valid colour, and colorToHsv
// treats it as invalid.
const Color defaultColor(-1, -1, -1);

namespace {

const char* const defaultName = "default";

Color colorOf(const ColorName& entry)
{
    return Color(entry.r, entry.g, entry.b);
}

// Built by the first call, which C++ makes safe when several threads arrive together. emplace
// keeps an existing key, so if two rows had the same colour, the earlier one would supply the
// name.
const std::map<Color, std::string>& namesByColor()
{
    static const std::map<Color, std::string> names = [] {
        std::map<Color, std::string> filled;
        for (const ColorName& entry : colorNameTable) {
            filled.emplace(colorOf(entry), entry.name);
        }
        // Added here and not in the table, so code that walks the table meets only real colours.
        filled.emplace(defaultColor, defaultName);
        return filled;
    }();
    return names;
}

// The keys are std::string, so a lookup compares characters; with the table's char pointers as
// keys it would compare addresses.
const std::map<std::string, Color>& colorsByName()
{
    static const std::map<std::string, Color> colors = [] {
        std::map<std::string, Color> filled;
        for (const ColorName& entry : colorNameTable) {
            filled.emplace(entry.name, colorOf(entry));
        }
        filled.emplace(defaultName, defaultColor);
        return filled;
    }();
    return colors;
}

// Compares ranges directly, so the result does not depend on the locale, and a negative char is
// simply no letter.
bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool parseColorName(Color& out, const std::string& name)
{
    const auto found = colorsByName().find(name);
    if (found == colorsByName().end()) {
        return false;
    }
    out = found->second;
    return true;
}

// Three pieces separated by ',', each an integer 0 to 255 once trimmed.
bool parseColorComponents(Color& out, const std::string& text)
{
    StringList pieces;
    if (split(pieces, text, ',') != 3) {
        return false;
    }
    // All three pieces are checked before out is written, so a bad last piece leaves the caller's
    // colour as it was.
    for (const std::string& piece : pieces) {
        int value = 0;
        // tryParseInt accepts no surrounding blanks, hence the trim. The cast lets one comparison
        // cover both ends of the range: -1 becomes 4294967295 and is refused like 256.
        if (!tryParseInt(trim(piece), value) ||
            !isColorComponent(static_cast<std::uint32_t>(value))) {
            return false;
        }
    }
    // These are the pieces as split, still with their blanks, so stringToInt has to pass over
    // leading ones and stop at trailing ones.
    out = Color(stringToInt(pieces[0]), stringToInt(pieces[1]), stringToInt(pieces[2]));
    return true;
}

bool isValidColor(const Color& c)
{
    return isColorComponent(static_cast<std::uint32_t>(c.r)) &&
           isColorComponent(static_cast<std::uint32_t>(c.g)) &&
           isColorComponent(static_cast<std::uint32_t>(c.b));
}

// The hue of a valid colour that is not grey: offset + 60 * x / d rounded half up, where the
// component that is largest (ties going to r, then g) decides the sector.
int hueOf(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t max, std::uint32_t d)
{
    // x is how far the colour has moved through its 60-degree sector, from 0 to d. The two forms
    // in each branch keep the unsigned subtraction from going below zero. (10, 20, 30) has d = 20
    // and b largest; r is not above g, so x = 20 - 20 + 10 = 10 and offset = 180.
    std::uint32_t x = 0;
    std::uint32_t offset = 0;
    if (max == r) {
        x = g >= b ? g - b : d - b + g;
        offset = g >= b ? 0 : 300;
    } else if (max == g) {
        x = b > r ? b - r : d - r + b;
        offset = b > r ? 120 : 60;
    } else {
        x = r > g ? r - g : d - g + r;
        offset = r > g ? 240 : 180;
    }
    // Adding d before dividing by 2 * d rounds to the nearest degree: (20 + 1200) / 40 = 30, and
    // 30 + 180 = 210. d must not be 0. Rounding can reach the top of the last sector, so (255, 0,
    // 1) gives 360 while (255, 0, 0) gives 0.
    return static_cast<int>((d + x * 120) / (2 * d) + offset);
}

}  // namespace

// The map keyed by colour relies on this being a strict order that agrees with operator==: two
// colours are equivalent only when all three components match.
bool Color::operator<(const Color& other) const
{
    if (r != other.r) {
        return r < other.r;
    }
    if (g != other.g) {
        return g < other.g;
    }
    return b < other.b;
}

std::ostream& operator<<(std::ostream& out, const Color& c)
{
    // The parentheses make this a form for messages: parseColor does not read it back, as '(1' is
    // no integer.
    return out << '(' << c.r << ", " << c.g << ", " << c.b << ')';
}

bool colorLess(const Color& a, const Color& b)
{
    return a < b;
}

Color unsetColor()
{
    return Color(-1, -1, -1);
}

std::string colorToName(const Color& c)
{
    const auto found = namesByColor().find(c);
    if (found != namesByColor().end()) {
        return found->second;
    }
    // For components within 0 to 255 parseColor reads this text back to the same colour.
    return intToString(c.r) + ", " + intToString(c.g) + ", " + intToString(c.b);
}

bool parseColor(Color& out, const std::string& text)
{
    const std::string trimmed = trimLeft(text);
    // The first character alone decides: an unknown name fails without being tried as components.
    // Empty text goes on to the component parser and fails there.
    if (!trimmed.empty() && isAsciiLetter(trimmed.front())) {
        return parseColorName(out, trimmed);
    }
    return parseColorComponents(out, text);
}

bool isColorComponent(std::uint32_t v)
{
    return v < 256;
}

void colorToHsv(int& h, int& s, int& v, const Color& c)
{
    // Everything below depends on this check: with components of 0 to 255 the casts keep their
    // values and the products stay small.
    if (!isValidColor(c)) {
        h = -1;
        s = 0;
        v = -1;
        return;
    }
    const std::uint32_t r = static_cast<std::uint32_t>(c.r);
    const std::uint32_t g = static_cast<std::uint32_t>(c.g);
    const std::uint32_t b = static_cast<std::uint32_t>(c.b);
    const std::uint32_t max = std::max({r, g, b});
    const std::uint32_t d = max - std::min({r, g, b});
    v = static_cast<int>(max);
    // 255 * d / max rounded half up: d = 20 and max = 30 give (10200 + 30) / 60 = 170. Black is
    // handled apart because its max is 0.
    s = max == 0 ? 0 : static_cast<int>((d * 510 + max) / (2 * max));
    // s is 0 only for greys: even d = 1 with max = 255 gives 765 / 510 = 1. So hueOf is never
    // called with d = 0.
    h = s == 0 ? -1 : hueOf(r, g, b, max, d);
}

// Validity is not checked, so defaultColor counts as grey; its value of -1 puts it at distance 1
// from black in hueDistance.
bool isGrey(const Color& c)
{
    return c.r == c.g && c.r == c.b;
}

int hueDistance(const Color& a, const Color& b)
{
    int hueA = 0;
    int saturationA = 0;
    int valueA = 0;
    int hueB = 0;
    int saturationB = 0;
    int valueB = 0;
    colorToHsv(hueA, saturationA, valueA, a);
    colorToHsv(hueB, saturationB, valueB, b);
    // Only b is tested first, so the order of the arguments matters: a grey b against a coloured a
    // gives INT_MAX, while a grey a against a coloured b is compared by its hue of -1.
    if (isGrey(b)) {
        return isGrey(a) ? std::abs(valueA - valueB) : INT_MAX;
    }
    return std::abs(hueA - hueB);
}

}  // namespace utilities
