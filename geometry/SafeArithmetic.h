#ifndef GEOMETRY_SAFEARITHMETIC_H
#define GEOMETRY_SAFEARITHMETIC_H

#include <cstdint>

namespace geometry {

// Coordinates are widened to 64 bits before they are doubled, summed or multiplied, so that
// far apart points give a defined result; it is narrowed back with saturation.
inline std::int64_t wide(int v)
{
    return static_cast<std::int64_t>(v);
}

// v clamped to the signed 32-bit range: 3000000000 => 2147483647.
int saturateToInt(std::int64_t v);

// v truncated toward zero and clamped to the signed 32-bit range; NaN gives 0: -2.7 => -2.
int truncateToInt(double v);

// The square root of v, taken as 0 when rounding has pushed v below zero or v is NaN.
double sqrtOrZero(double v);

}  // namespace geometry

#endif
