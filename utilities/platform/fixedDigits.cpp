#include "utilities/platform/fixedDigits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace utilities {
namespace platform {

namespace {

// Every double's decimal expansion ends within this many places after the point, so printing
// this many gives the exact value and one digit more than the most decimals asked for.
constexpr int exactDecimals = maxFixedDecimals + 1;

// The exact decimal expansion of a finite non-negative value, without the point:
// the integer digits followed by exactDecimals fraction digits.
std::string exactExpansion(double magnitude)
{
    const int length = std::snprintf(nullptr, 0, "%.*f", exactDecimals, magnitude);
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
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
