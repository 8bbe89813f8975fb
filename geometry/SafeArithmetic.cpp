#include "geometry/SafeArithmetic.h"

#include "geometry/Point.h"

#include <cmath>

namespace geometry {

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
