#include "geometry/Point.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace geometry {

std::ostream& operator<<(std::ostream& out, const Point& p)
{
    return out << '(' << p.x() << ", " << p.y() << ')';
}

int roundToInt(double v)
{
    const double floored = std::floor((v + 0.5) - 0.000001);
    if (std::isnan(floored)) {
        return 0;
    }
    if (floored <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    if (floored >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    return static_cast<int>(floored);
}

double toDouble(int v)
{
    return static_cast<double>(v);
}

double square(int v)
{
    return toDouble(v) * v;
}

int distance(const Point& a, const Point& b)
{
    // Differences in 64 bits: equal to the 32-bit ones wherever those fit, and defined beyond.
    const double dx = static_cast<double>(static_cast<std::int64_t>(a.x()) - b.x());
    const double dy = static_cast<double>(static_cast<std::int64_t>(a.y()) - b.y());
    return roundToInt(std::sqrt(dx * dx + dy * dy));
}

bool alwaysTrue()
{
    return true;
}

}  // namespace geometry
