#ifndef GEOMETRY_SAFEARITHMETIC_H
#define GEOMETRY_SAFEARITHMETIC_H

#include "geometry/Export.h"

#include <cstdint>
#include <limits>

namespace geometry {

// Coordinates are widened to 64 bits before they are doubled, summed or multiplied, so that
// far apart points give a defined result; it is narrowed back with saturation.
inline std::int64_t wide(int v)
{
    return static_cast<std::int64_t>(v);
}

// v clamped to the signed 32-bit range: 3000000000 => 2147483647. Inline: the point arithmetic
// that a host compiles calls it.
inline int saturateToInt(std::int64_t v)
{
    if (v < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    if (v > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(v);
}

// v times factor, clamped to the signed 32-bit range: (-3, 1000000000) => -2147483648.
inline int saturatingProduct(int v, int factor)
{
    return saturateToInt(wide(v) * factor);
}

// v truncated toward zero and clamped to the signed 32-bit range; NaN gives 0: -2.7 => -2.
DTWST2_API int truncateToInt(double v);

// The square root of v, taken as 0 when rounding has pushed v below zero or v is NaN.
DTWST2_API double sqrtOrZero(double v);

}  // namespace geometry

#endif
