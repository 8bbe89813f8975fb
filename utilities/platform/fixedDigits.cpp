#include "utilities/platform/fixedDigits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

namespace utilities {
namespace platform {

namespace {

// Every double's decimal expansion ends within this many places after the point, so printing
// this many gives the exact value and one digit more than the most decimals asked for.
constexpr int exactDecimals = maxFixedDecimals + 1;

// Room for the longest expansion: the integer digits of the largest double, the point, the
// decimals and the terminating null.
constexpr std::size_t expansionCapacity =
    std::numeric_limits<double>::max_exponent10 + 1 + 1 + exactDecimals + 1;

// The exact decimal expansion of a finite non-negative value, without the point:
// the integer digits followed by exactDecimals fraction digits.
std::string exactExpansion(double magnitude)
{
    std::array<char, expansionCapacity> buffer;
    const int length =
        std::snprintf(buffer.data(), buffer.size(), "%.*f", exactDecimals, magnitude);
    std::string digits(buffer.data(), static_cast<std::size_t>(length));
    digits.erase(digits.find('.'), 1);
    return digits;
}

// Adds one to a string of decimal digits.
void increment(std::string& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

FixedDigits fixedDigits(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, maxFixedDecimals);
    const std::string exact = exactExpansion(std::fabs(value));
    const std::size_t kept = exact.size() - static_cast<std::size_t>(exactDecimals - decimals);

    FixedDigits result;
    result.negative = value < 0;
    result.digits = exact.substr(0, kept);
    if (exact[kept] >= '5') {
        increment(result.digits);
    }
    result.digits.erase(0, result.digits.find_first_not_of('0'));
    result.pointPosition = static_cast<int>(result.digits.size()) - decimals;
    return result;
}

}  // namespace platform
}  // namespace utilities
