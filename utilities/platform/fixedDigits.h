#ifndef UTILITIES_PLATFORM_FIXEDDIGITS_H
#define UTILITIES_PLATFORM_FIXEDDIGITS_H

#include <string>

namespace utilities {
namespace platform {

// The digits of a finite value rounded to a count of places after the point, in the form of
// the runtime's fixed-point digit conversion: no sign and no point, the position of the point
// relative to the first digit, and the sign.
struct FixedDigits {
    std::string digits;
    int pointPosition = 0;
    bool negative = false;
};

// The most places after the point that fixedDigits produces; every double is exact by then.
constexpr int maxFixedDecimals = 1074;

// Rounds |value| to decimals places, an exact half away from zero, and drops leading zeros, so
// the digits may be empty when the rounded value is zero: (3.6, 0) => "4", 1; (0.05, 2) => "5",
// -1; (0.001, 2) => "", -2; (-0.001, 2) => "", -2, negative. decimals is bounded to 0 ...
// maxFixedDecimals. The value must be finite.
FixedDigits fixedDigits(double value, int decimals);

}  // namespace platform
}  // namespace utilities

#endif
