#ifndef UTILITIES_CONVERSIONS_H
#define UTILITIES_CONVERSIONS_H

#include <cstdint>
#include <string>

namespace utilities {

// Text to number. None fails: a text without a number gives 0, 0.0 or false.

// Leading white space, an optional sign, then digits up to the first other character; a value
// beyond the 32-bit range clamps to its nearest end: " -12ab" => -12, "x1" => 0.
int stringToInt(const std::string& text);
// The same rule for a 32-bit long.
std::int32_t stringToLong(const std::string& text);
// As atof reads it: "1.5e3x" => 1500.0.
double stringToDouble(const std::string& text);
// As an input string stream reads it: "  2.5xyz" => 2.5, "abc" => 0.0.
double parseDouble(const std::string& text);
// "true" / "false" in any case, otherwise stringToInt(text) != 0: "TRUE" => true, "yes" => false,
// " 1" => true.
bool stringToBool(const std::string& text);
// True and value set when the whole text is a 32-bit integer; otherwise value is untouched:
// "42" => true, " 42", "4x", "" => false.
bool tryParseInt(const std::string& text, int& value);

// Number to text.

std::string intToString(int value);
std::string longToString(std::int32_t value);
std::string int64ToString(std::int64_t value);
std::string unsignedToString(std::uint32_t value);
std::string uint64ToString(std::uint64_t value);
std::wstring intToWString(int value);
// "true" or "false".
std::string boolToString(bool value);

// Fixed-point text with exactly decimals digits after the point (an exact half rounds away
// from zero) and at least one digit before it; a negative value that rounds to zero keeps its
// '-', and with 0 decimals the text ends in the point: (0.05, 2) => '0.05', (-0.001, 2) =>
// '-0.00', (3.6, 0) => '4.'. decimals is bounded to 0 ... 1074; NaN gives "nan", infinities
// "inf" and "-inf".
std::string doubleToString(double value, int decimals);
// doubleToString with 10 decimals, trailing zeros and then a trailing point removed:
// 2.5 => 2.5, 100 => 100, -1e-11 => -0.
std::string doubleToShortString(double value);
// Fixed notation with 6 decimals: 2 => 2.000000.
std::string doubleToFixedString(double value);
// floor(value + 0.5).
double roundDouble(double value);

// Decimal text with one space between groups of three digits: -1234567 => -1 234 567.
std::string formatGroupedInt(int value);

// Grouped fixed-point text: (12345.678, 2) => 12 345.68; with 0 decimals the fraction is always
// 0: (3.7, 0) => 4.0. The whole part may be any size; decimals is bounded to 0 ... 18. NaN gives
// "nan", infinities "inf" and "-inf".
std::string formatFixed(double value, int decimals);

// A byte count in units of 1024: 1023 => 1 023 bytes, 1536 => 1.50 KB, 1048576 => 1.00 MB;
// a negative count is given in bytes.
std::string formatByteSize(int bytes);

// Tests on texts.

// Not empty, and only digits and '-' anywhere: "-", "1-2" => true.
bool isIntegerText(const std::string& text);
// Not empty, and only digits, '-' and '.': "1.2.3" => true.
bool isNumberText(const std::string& text);
// "true" or "false" in any case, or isIntegerText.
bool isBoolText(const std::string& text);
// A regular expression in Perl syntax can be built from the text: "a+b" => true, "[a" => false.
// False also, without building, where Boost 1.81 could take more than about half a second to
// build it, by an upper bound of its work (regexBuildCost): no caller could build it either.
// Its builder walks every path through a lookbehind, and every path through alternatives that
// a walk comes back to, so "(?<=" + 16 times "(|||)" + "x|y)" would take it a minute. The bound
// counts generously, so a few contrived patterns that would build in time are refused as well;
// every text of up to 4 KiB is answered within a second.
bool isValidRegex(const std::string& text);

}  // namespace utilities

#endif
