#include "geometry/Circle.h"

#include "geometry/SafeArithmetic.h"

#include <cmath>
#include <cstdint>

namespace geometry {

namespace {

double difference(int a, int b)
{
    return static_cast<double>(wide(a) - b);
}

// The squared distance from the middle of the chord p-q to the centre of a circle of radius r
// through both; not above 0 when the chord is at least the diameter.
double squaredCentreOffset(const Point& p, const Point& q, int r)
{
    const double dx = difference(p.x(), q.x());
    const double dy = difference(p.y(), q.y());
    return square(r) - (dx * dx + dy * dy) * 0.25;
}

double angleOf(const Point& p, const Point& centre)
{
    const double angle = std::atan2(difference(p.y(), centre.y()), difference(p.x(), centre.x()));
    return angle < 0 ? angle + 6.283185307179586 : angle;
}

}  // namespace

Point bisectorPoint(const Point& p, const Point& q, int dist)
{
    // The centre of the rectangle spanned by p and q is their midpoint, halved toward zero.
    const Point middle = Rect(p, q).center();
    if (p.x() == q.x()) {
        const int x = saturateToInt(p.y() < q.y() ? wide(p.x()) - dist : wide(p.x()) + dist);
        return Point(x, middle.y());
    }
    if (p.y() == q.y()) {
        const int y = saturateToInt(p.x() < q.x() ? wide(p.y()) + dist : wide(p.y()) - dist);
        return Point(middle.x(), y);
    }
    const double px = p.x(), py = p.y(), qx = q.x(), qy = q.y();
    const double mx = middle.x(), my = middle.y();
    const double e = difference(q.x(), p.x()) / difference(p.y(), q.y());
    const double b0 = (py * py + px * px - qx * qx - qy * qy) / (2 * difference(p.y(), q.y()));
    const double k = e * e + 1;
    const double i = 2 * (e * (b0 - my) - mx);
    const double j = mx * mx + (b0 - my) * (b0 - my) - square(dist);
    const double sign = p.y() < q.y() ? -1.0 : 1.0;
    const double x = (sign * sqrtOrZero(i * i - 4 * k * j) - i) / (2 * k);
    const double y = b0 + e * x;
    return Point(roundToInt(x), roundToInt(y));
}

bool circleCenter(Point& out, const Point& p, const Point& q, int r)
{
    const double h = squaredCentreOffset(p, q, r);
    if (h > 0) {
        out = bisectorPoint(p, q, roundToInt(std::sqrt(h)));
    }
    return true;
}

bool arcMidpoint(Point& out, const Point& p, const Point& q, int r)
{
    const double h = squaredCentreOffset(p, q, r);
    const int dist = h > 0 ? saturateToInt(wide(r) - roundToInt(std::sqrt(h))) : r;
    out = bisectorPoint(q, p, dist);
    return true;
}

int sweepAngle(const Point& from, const Point& centre, const Point& to)
{
    return roundToInt((angleOf(to, centre) - angleOf(from, centre)) * 180 / 3.141592653589793);
}

Point ellipsePointToward(const Point& centre, int rx, int ry, const Point& target)
{
    if (rx == 0 || ry == 0) {
        return centre;
    }
    if (target.x() == centre.x()) {
        const int y = saturateToInt(target.y() < centre.y() ? wide(centre.y()) - ry
                                                              : wide(centre.y()) + ry);
        return Point(centre.x(), y);
    }
    const double m = difference(target.y(), centre.y()) / difference(target.x(), centre.x());
    const double r2 = toDouble(rx) * rx;
    double xoff = toDouble(rx) * ry / std::sqrt(square(ry) + m * (r2 * m));
    std::int64_t roundedX = roundToInt(xoff);
    if (target.x() < centre.x()) {
        xoff = -xoff;
        roundedX = -roundedX;
    }
    // From the unrounded offset: the rounded one would multiply its error by the slope.
    const int roundedY = roundToInt(m * xoff);
    return Point(saturateToInt(wide(centre.x()) + roundedX),
                 saturateToInt(wide(centre.y()) + roundedY));
}

int distanceToEllipse(const Rect& r, const Point& p)
{
    const int rx = static_cast<int>((wide(r.x2()) - r.x1()) / 2);
    const int ry = static_cast<int>((wide(r.y2()) - r.y1()) / 2);
    return distance(p, ellipsePointToward(r.center(), rx, ry, p));
}

}  // namespace geometry
