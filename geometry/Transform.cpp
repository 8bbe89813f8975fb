#include "geometry/Transform.h"

#include "geometry/SafeArithmetic.h"

#include <cmath>
#include <cstdint>

namespace geometry {

namespace {

// 2 * centre - v, in 64 bits.
int reflect(int centre, int v)
{
    return saturateToInt(2 * wide(centre) - v);
}

// base plus the offset rounded by the rule of roundToInt, kept in 64 bits: points further apart
// than the 32-bit range still turn onto a result inside it. The offset stays below 2^33.
int addRounded(int base, double offset)
{
    const double whole = std::floor((offset + 0.5) - 0.000001);
    return saturateToInt(wide(base) + static_cast<std::int64_t>(whole));
}

}  // namespace

Point mirrorPoint(const Point& c, const Point& p)
{
    return Point(reflect(c.x(), p.x()), reflect(c.y(), p.y()));
}

Point mirrorPointY(const Point& axis, const Point& p)
{
    return Point(p.x(), reflect(axis.y(), p.y()));
}

Point mirrorPointX(const Point& axis, const Point& p)
{
    return Point(reflect(axis.x(), p.x()), p.y());
}

Rect mirrorRectX(const Point& axis, const Rect& r)
{
    return Rect(mirrorPointX(axis, r.corner1()), mirrorPointX(axis, r.corner2()));
}

Point rotatePoint(const Point& c, const Point& p, int degrees)
{
    const double angle = toDouble(degrees) * 3.141592653589793 / 180.0;
    const double s = std::sin(angle);
    const double k = std::cos(angle);
    const double dx = static_cast<double>(wide(p.x()) - c.x());
    const double dy = static_cast<double>(wide(p.y()) - c.y());
    return Point(addRounded(c.x(), dx * k - dy * s), addRounded(c.y(), dx * s + dy * k));
}

Rect rotateRect(const Point& c, const Rect& r, int degrees)
{
    return Rect(rotatePoint(c, r.corner1(), degrees), rotatePoint(c, r.corner2(), degrees));
}

}  // namespace geometry
