#include "geometry/SafeArithmetic.h"

#include "geometry/Point.h"

#include <climits>
#include <cmath>

namespace geometry {

int saturateToInt(std::int64_t v)
{
    if (v < INT_MIN) {
        return INT_MIN;
    }
    if (v > INT_MAX) {
        return INT_MAX;
    }
    return static_cast<int>(v);
}

int truncateToInt(double v)
{
    // A whole number rounds to itself; roundToInt clamps it and maps NaN to 0.
    return roundToInt(std::trunc(v));
}

double sqrtOrZero(double v)
{
    return v > 0.0 ? std::sqrt(v) : 0.0;
}

}  // namespace geometry
