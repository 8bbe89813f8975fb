/*
 * Converts numbers and truth values to text and back, and tests whether a text has a certain form.
 * Some readers take what they can and always return a value, while tryParseInt reports failure.
 * The grouped formats build on one another: formatByteSize uses formatFixed, which groups its
 * whole part with groupDigits and pads its decimals. No state is kept between calls.
 */
#include "utilities/conversions.h"

#include "utilities/platform/fixedDigits.h"
#include "utilities/platform/leadingInteger.h"
#include "utilities/regexBuildCost.h"
#include "utilities/strings.h"

#include <boost/lexical_cast.hpp>
#include <boost/regex.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace utilities {

namespace {

// The most decimals a 64-bit fraction holds: 10^18 < 2^63.
constexpr int maxGroupedDecimals = 18;

// About half a second of Boost's work to build an expression, in the units of regexBuildCost.
constexpr std::uint64_t longestRegexBuild = std::uint64_t(1) << 29;

// A new stream takes the global C++ locale, so digit grouping set there shows up in the text.
template <class Number>
std::string streamed(Number value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string nonFiniteText(double value)
{
    // Tested first, because NaN compares false with 0 and would come out as "-inf".
    if (std::isnan(value)) {
        return "nan";
    }
    return value > 0 ? "inf" : "-inf";
}

// Puts one space before every third digit counted from the units digit: 1234567 => 1 234 567.
std::string groupDigits(const std::string& digits)
{
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped.push_back(' ');
        }
        grouped.push_back(digits[i]);
    }
    return grouped;
}

// The digits of a non-negative whole-numbered double, exact at any size.
std::string wholeDigits(double whole)
{
    // With a null buffer snprintf only measures. The second call needs room for its closing NUL,
    // which the resize then cuts off.
    const int length = std::snprintf(nullptr, 0, "%.0f", whole);
    std::string digits(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(&digits[0], digits.size(), "%.0f", whole);
    digits.resize(static_cast<std::size_t>(length));
    return digits;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isAllOf(const std::string& text, bool (*accepts)(char))
{
    // all_of is true for an empty range, so empty text has to be refused separately.
    return !text.empty() && std::all_of(text.begin(), text.end(), accepts);
}

bool isIntegerChar(char c)
{
    return isDigit(c) || c == '-';
}

bool isNumberChar(char c)
{
    return isIntegerChar(c) || c == '.';
}

}  // namespace

int stringToInt(const std::string& text)
{
    return platform::readLeadingInt32(text.c_str());
}

std::int32_t stringToLong(const std::string& text)
{
    return platform::readLeadingInt32(text.c_str());
}

double stringToDouble(const std::string& text)
{
    // strtod reads as atof does and stays defined for values beyond the double range.
    return std::strtod(text.c_str(), nullptr);
}

double parseDouble(const std::string& text)
{
    std::istringstream in(text);
    double value = 0.0;
    in >> value;
    // A number too large for a double also sets fail and gives 0.0, where stringToDouble gives an
    // infinity. Text after the number is ignored.
    return in.fail() ? 0.0 : value;
}

bool stringToBool(const std::string& text)
{
    if (equalsIgnoreCase(text, "true")) {
        return true;
    }
    if (equalsIgnoreCase(text, "false")) {
        return false;
    }
    // Any other text is judged by the integer it starts with: "0" is false, "-1" is true.
    return stringToInt(text) != 0;
}

bool tryParseInt(const std::string& text, int& value)
{
    try {
        // lexical_cast wants the entire text to be an int in range, so "12x" and "12 " throw. The
        // assignment comes after the cast, so value is unchanged on failure.
        value = boost::lexical_cast<int>(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string intToString(int value)
{
    return std::to_string(value);
}

std::string longToString(std::int32_t value)
{
    return std::to_string(static_cast<long>(value));
}

std::string int64ToString(std::int64_t value)
{
    return streamed(value);
}

std::string unsignedToString(std::uint32_t value)
{
    return streamed(value);
}

std::string uint64ToString(std::uint64_t value)
{
    return streamed(value);
}

std::wstring intToWString(int value)
{
    std::wostringstream out;
    out << value;
    return out.str();
}

std::string boolToString(bool value)
{
    return value ? "true" : "false";
}

std::string doubleToString(double value, int decimals)
{
    if (!std::isfinite(value)) {
        return nonFiniteText(value);
    }
    const platform::FixedDigits fixed = platform::fixedDigits(value, decimals);
    std::string text = fixed.digits;
    int position = fixed.pointPosition;
    // A negative position means zeros are missing between the point and the digits: "5" at -2
    // becomes "005" at 0, then "0005" at 1, and finally "0.005".
    if (position < 0) {
        text.insert(0, static_cast<std::size_t>(-position), '0');
        position = 0;
    }
    if (position == 0) {
        text.insert(0, 1, '0');
        position = 1;
    }
    text.insert(static_cast<std::size_t>(position), 1, '.');
    // The sign goes in last, since an earlier '-' would shift the position of the point.
    if (fixed.negative) {
        text.insert(0, 1, '-');
    }
    return text;
}

std::string doubleToShortString(double value)
{
    std::string text = doubleToString(value, 10);
    // The point stops this loop, so the zeros of a whole number survive: "100.0000000000" =>
    // "100." => "100". "inf" and "nan" pass through untouched.
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string doubleToFixedString(double value)
{
    std::ostringstream out;
    out << std::fixed << value;
    return out.str();
}

double roundDouble(double value)
{
    // Halves go up, also below zero: 2.5 => 3, -2.5 => -2.
    return std::floor(value + 0.5);
}

std::string formatGroupedInt(int value)
{
    // Unsigned, so that the most negative value keeps all its digits.
    const std::uint32_t magnitude =
        value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    // The smallest int has the magnitude 2147483648, which gives "-2 147 483 648".
    const std::string grouped = groupDigits(std::to_string(magnitude));
    return value < 0 ? '-' + grouped : grouped;
}

std::string formatFixed(double value, int decimals)
{
    if (!std::isfinite(value)) {
        return nonFiniteText(value);
    }
    // Keeps scale at 10^18 or less, so the scaled fraction fits in 64 bits.
    decimals = std::clamp(decimals, 0, maxGroupedDecimals);
    const double magnitude = std::fabs(value);
    double whole = std::floor(magnitude);
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10.0;
    }
    // 1234.567 with 2 decimals: the whole part is 1234 and the fraction floor(56.7 + 0.5) = 57,
    // which gives "1 234.57".
    std::uint64_t fraction =
        static_cast<std::uint64_t>(std::floor((magnitude - whole) * scale + 0.5));
    // The rounding carried into the units. Only a whole part below 2^53 has a fraction, so
    // adding one there is exact.
    if (fraction >= static_cast<std::uint64_t>(scale)) {
        // 1.999 with 2 decimals gives a fraction of 100, which reaches the scale of 100, so the
        // text is "2.00".
        whole += 1.0;
        fraction = 0;
    }
    // Comes from the value before rounding, so -0.001 with 2 decimals keeps its sign: "-0.00".
    const std::string sign = value < 0 ? "-" : "";
    return sign + groupDigits(wholeDigits(whole)) + "." +
           padLeft(std::to_string(fraction), static_cast<unsigned>(decimals), '0');
}

std::string formatByteSize(int bytes)
{
    // The division truncates towards zero, so counts up to 1023 and all negative ones are shown in
    // bytes.
    if (bytes / 1024 <= 0) {
        return formatGroupedInt(bytes) + " bytes";
    }
    if (bytes / 1048576 == 0) {
        return formatFixed(bytes / 1024.0, 2) + " KB";
    }
    // The integer division drops the bytes beyond a full KB first: 1572864 => 1536 => "1.50 MB".
    return formatFixed((bytes / 1024) / 1024.0, 2) + " MB";
}

bool isIntegerText(const std::string& text)
{
    // Looks at the characters, not at their order or the size of the number: "1-2" passes too.
    return isAllOf(text, isIntegerChar);
}

bool isNumberText(const std::string& text)
{
    return isAllOf(text, isNumberChar);
}

bool isBoolText(const std::string& text)
{
    return equalsIgnoreCase(text, "true") || equalsIgnoreCase(text, "false") ||
           isIntegerText(text);
}

bool isValidRegex(const std::string& text)
{
    // Has to come before the expression is built, because the building is what takes the time. A
    // text above the limit is refused even if its syntax is correct.
    if (regexBuildCost(text) > longestRegexBuild) {
        return false;
    }
    try {
        // Built only to see whether the constructor throws; boost::regex_error is a
        // std::runtime_error. Other exceptions, such as std::bad_alloc, reach the caller.
        const boost::regex expression(text);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace utilities
