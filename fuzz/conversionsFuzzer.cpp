// Number and text conversions: every reading and writing operation on arbitrary texts and
// numbers, with the round trips and agreements that must hold between them.

#include "fuzz/fuzzCheck.h"
#include "utilities/conversions.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

using namespace utilities;

// Compares the range directly because std::isdigit is undefined for negative char values, which
// arbitrary bytes can give.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string withoutSpaces(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// atoi's reading with the 32-bit clamp the library promises.
int clampedLeadingInt(const std::string& text)
{
    // Yields 0 when no number leads the text, and stops at the first NUL. Beyond 64 bits strtoll
    // saturates, so "99999999999999999999" still clamps to the largest int.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

// Optional '-', digits, '.', then exactly fractionDigits digits.
bool isFixedPointText(const std::string& text, std::size_t fractionDigits)
{
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t point = text.find('.');
    // Needs a digit before the point: ".5" and "-.5" are refused.
    if (point == std::string::npos || point == start) {
        return false;
    }
    const auto digitsOnly = [&](std::size_t from, std::size_t to) {
        return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                           text.begin() + static_cast<std::ptrdiff_t>(to), isDigit);
    };
    // For "-1.50" start is 1, point is 2 and 5 - 2 - 1 = 2 fraction digits remain. A second point
    // fails digitsOnly; with fractionDigits 0 the text must end in its point, as "5." does.
    return digitsOnly(start, point) && digitsOnly(point + 1, text.size()) &&
           text.size() - point - 1 == fractionDigits;
}

// Groups of three digits, the first of one to three, separated by single spaces.
bool isGroupedDigits(const std::string& text)
{
    // A length divisible by four would put a separator first. In "1 234", of length 5, the space
    // at index 1 has 4 characters from it to the end.
    if (text.empty() || text.size() % 4 == 0) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool separatorPlace = (text.size() - i) % 4 == 0;
        if (separatorPlace ? text[i] != ' ' : !isDigit(text[i])) {
            return false;
        }
    }
    return true;
}

bool closeTo(double parsed, double value, int decimals)
{
    // Half a unit of the last decimal, plus slack for floating-point error that grows with the
    // value: 0.005 + 1e-9 for 1000 at two decimals.
    const double allowed = 0.5 * std::pow(10.0, -decimals) + 1e-12 * std::max(1.0, std::fabs(value));
    return std::fabs(parsed - value) <= allowed;
}

// Calls with a discarded result are made just to show that they return on any text.
void checkTextReading(const std::string& text)
{
    FUZZ_CHECK(stringToInt(text) == clampedLeadingInt(text));
    FUZZ_CHECK(stringToLong(text) == stringToInt(text));
    (void)stringToDouble(text);
    (void)parseDouble(text);
    (void)stringToBool(text);

    // Shows that a failed tryParseInt leaves its output argument untouched.
    const int sentinel = 0x5eed;
    int value = sentinel;
    if (tryParseInt(text, value)) {
        FUZZ_CHECK(stringToInt(text) == value);
    } else {
        FUZZ_CHECK(value == sentinel);
    }

    // Holds in one direction only: a number or bool text need not be an integer text.
    if (isIntegerText(text)) {
        FUZZ_CHECK(isNumberText(text) && isBoolText(text));
    }
    (void)isValidRegex(text);
}

void checkIntegerWriting(int value, std::uint32_t unsignedValue)
{
    const std::string text = intToString(value);
    FUZZ_CHECK(stringToInt(text) == value);
    int parsed = 0;
    FUZZ_CHECK(tryParseInt(text, parsed) && parsed == value);
    FUZZ_CHECK(longToString(value) == text);
    FUZZ_CHECK(int64ToString(value) == text);
    FUZZ_CHECK(intToWString(value) == std::wstring(text.begin(), text.end()));
    FUZZ_CHECK(unsignedToString(unsignedValue) == std::to_string(unsignedValue));
    FUZZ_CHECK(uint64ToString(unsignedValue) == std::to_string(unsignedValue));

    const std::string grouped = formatGroupedInt(value);
    FUZZ_CHECK(withoutSpaces(grouped) == text);
    // The sign is cut off first, as isGroupedDigits accepts digits and spaces alone.
    FUZZ_CHECK(isGroupedDigits(value < 0 ? grouped.substr(1) : grouped));

    const std::string size = formatByteSize(value);
    // Negative values take this branch too, so -5000 is expected as "-5 000 bytes".
    if (value < 1024) {
        FUZZ_CHECK(size == grouped + " bytes");
    } else {
        const std::string unit = value < 1048576 ? " KB" : " MB";
        // The length is compared first so that the subtraction after it cannot wrap around.
        FUZZ_CHECK(size.size() > unit.size() &&
                   size.compare(size.size() - unit.size(), unit.size(), unit) == 0);
        FUZZ_CHECK(isFixedPointText(withoutSpaces(size.substr(0, size.size() - unit.size())), 2));
    }
}

void checkDoubleWriting(double value, int decimals)
{
    const std::string fixed = doubleToString(value, decimals);
    const std::string shortText = doubleToShortString(value);
    const std::string grouped = formatFixed(value, decimals);
    (void)doubleToFixedString(value);
    (void)roundDouble(value);
    // Infinities and NaN have no digits to check; for them the calls above need only return.
    if (!std::isfinite(value)) {
        return;
    }

    // Mirrors the limits expected of doubleToString: -3 decimals are checked as 0, 1100 as 1074.
    const int fixedDecimals = std::clamp(decimals, 0, 1074);
    FUZZ_CHECK(isFixedPointText(fixed, static_cast<std::size_t>(fixedDecimals)));
    // The sign follows the value, not the rounded digits: -0.001 at 0 decimals keeps its '-',
    // while -0.0 has none because it is not below 0.
    FUZZ_CHECK((fixed[0] == '-') == (value < 0));
    if (std::fabs(value) < 1e15 && fixedDecimals <= 15) {
        FUZZ_CHECK(closeTo(std::strtod(fixed.c_str(), nullptr), value, fixedDecimals));
    }

    FUZZ_CHECK(!shortText.empty() && shortText.back() != '.');
    // Zeros may end a text without a point, as in "100", but not a fraction, as in "1.50".
    if (shortText.find('.') != std::string::npos) {
        FUZZ_CHECK(shortText.back() != '0');
    }

    const int groupedDecimals = std::clamp(decimals, 0, 18);
    const std::string ungrouped = withoutSpaces(grouped);
    // Unlike the fixed text above, the grouped one has at least one fraction digit, even for 0
    // decimals.
    FUZZ_CHECK(isFixedPointText(ungrouped, static_cast<std::size_t>(std::max(groupedDecimals, 1))));
    const std::size_t point = grouped.find('.');
    // Takes the part between sign and point: in "-1 234.50" the point is at 6, so 5 characters
    // from index 1 give "1 234".
    FUZZ_CHECK(isGroupedDigits(grouped.substr(value < 0 ? 1 : 0, point - (value < 0 ? 1 : 0))));
    if (std::fabs(value) < 1e9 && groupedDecimals <= 9) {
        FUZZ_CHECK(closeTo(std::strtod(ungrouped.c_str(), nullptr), value,
                           std::max(groupedDecimals, 0)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // The order of these reads decides how input bytes map to values, so changing it gives saved
    // inputs another meaning. The text comes last because it takes all that is left.
    const int value = input.ConsumeIntegral<int>();
    const std::uint32_t unsignedValue = input.ConsumeIntegral<std::uint32_t>();
    const int decimals = input.ConsumeIntegralInRange<int>(-3, 1100);
    const double number = input.ConsumeFloatingPoint<double>();
    const std::string text = input.ConsumeRemainingBytesAsString();

    checkTextReading(text);
    checkIntegerWriting(value, unsignedValue);
    checkDoubleWriting(number, decimals);
    // Formats a number read from the text as well. The remainder keeps the sign, so decimals run
    // from -3 to 19, still past both ends of the 0 to 18 clamp.
    checkDoubleWriting(stringToDouble(text), decimals % 20);
    return 0;
}
