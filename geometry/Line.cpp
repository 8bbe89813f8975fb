#include "geometry/Line.h"

#include <cstdint>

namespace geometry {

bool lineThroughPoints(Line& out, const Point& a, const Point& b)
{
    if (a.x() == b.x()) {
        return true;
    }
    const double rise = static_cast<double>(static_cast<std::int64_t>(b.y()) - a.y());
    const double run = static_cast<double>(static_cast<std::int64_t>(b.x()) - a.x());
    out.slope = rise / run;
    out.intercept = a.y() - a.x() * out.slope;
    return false;
}

bool perpendicularLine(Line& out, const Line& given, const Point& p)
{
    if (given.slope == 0.0) {
        return true;
    }
    out.slope = -1.0 / given.slope;
    out.intercept = p.y() - p.x() * out.slope;
    return false;
}

bool intersectLines(const Line& first, const Line& second, Point& out)
{
    if (first.slope == second.slope) {
        return false;
    }
    const double x = (second.intercept - first.intercept) / (first.slope - second.slope);
    const double y = first.slope * x + first.intercept;
    out = Point(roundToInt(x), roundToInt(y));
    return true;
}

}  // namespace geometry
