/*
 * Draws arcs of axis-aligned ellipses as cubic Bezier segments and leaves distances, bounds and
 * flattening to the Bezier functions. An arc given by its ends and radii goes straight to
 * arcToBezier, which draws at most a half circle. An arc given by three points first passes
 * through splitArc, which finds the ellipse, orders the ends and cuts a longer arc in two, and the
 * results of the parts are then combined. A whole ellipse is two such three-point arcs. Degenerate
 * input takes the same route with zero radii and comes out as straight segments.
 */
#include "geometry/Arc.h"

#include "geometry/Polyline.h"
#include "geometry/SafeArithmetic.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace geometry {

namespace {

// NaN fails the first comparison and infinity the second test, so neither gets into the formulas.
bool describesEllipse(double aspect)
{
    return aspect > 0.0 && std::isfinite(aspect);
}

// A three-point arc as the one or two arcs of at most a half circle that arcToBezier draws.
struct ArcParts {
    int rx = 0;
    int ry = 0;
    // Holds at least one part, in drawing order; the first part ends where the second starts.
    std::vector<std::pair<Point, Point>> parts;
};

ArcParts splitArc(const Point& a, const Point& b, const Point& c, double aspect)
{
    ArcParts arc;
    Point centre;
    ellipseThroughPoints(centre, arc.rx, arc.ry, a, b, c, aspect);
    // orientArcPoints swaps its arguments, so it gets copies. The order matters because
    // arcToBezier draws from its first point with increasing angle.
    Point from = a;
    Point to = c;
    orientArcPoints(from, b, to);
    // The 1.0 only avoids a division by zero, as isMajorArc ignores the slope of a vertical chord.
    // Swapping the ends does not change the slope, so a and c serve as well as from and to.
    const double slope =
        a.x() == c.x() ? 1.0 : (toDouble(a.y()) - c.y()) / (toDouble(a.x()) - c.x());
    // Both radii are 0 only for collinear points (or an aspect that describes no ellipse): the
    // arc is the straight chord, and the side tests would only see rounding noise. One radius
    // alone rounds to 0 at a small or large aspect, and that arc still has its far point.
    const bool straight = arc.rx == 0 && arc.ry == 0;
    if (!straight && isMajorArc(centre, from, b, to, slope)) {
        const Point farPoint = arcFarPoint(centre, from, to, aspect, arc.ry);
        arc.parts = {{from, farPoint}, {farPoint, to}};
    } else {
        arc.parts = {{from, to}};
    }
    return arc;
}

}  // namespace

void ellipseThroughPoints(Point& centre, int& rx, int& ry, const Point& a, const Point& b,
                          const Point& c, double aspect)
{
    const double ax = a.x(), ay = a.y(), bx = b.x(), by = b.y(), cx = c.x(), cy = c.y();
    const double k2 = aspect * aspect;
    // Subtracting the circle equation at a from those at b and c removes the radius and leaves two
    // linear equations for the centre; d is their determinant, 0 for collinear or coinciding
    // points. For the header's example k2 = 4, d = 14400, e = 1800 and g = -1200, so x = 144000 /
    // 14400 = 10 and y = 288000 / 14400 = 20.
    const double d = 4 * k2 * ((cy - ay) * (bx - ax) - (cx - ax) * (by - ay));
    if (d == 0.0 || !describesEllipse(aspect)) {
        centre = a;
        rx = 0;
        ry = 0;
        return;
    }
    const double e = (bx * bx - ax * ax) + (by * by - ay * ay) * k2;
    const double g = (cy * cy - ay * ay) * k2 + (cx * cx - ax * ax);
    const double x = (2 * k2 * e * (cy - ay) - 2 * k2 * g * (by - ay)) / d;
    const double y = (2 * g * (bx - ax) - 2 * e * (cx - ax)) / d;
    // Measured from the unrounded centre, so its rounding does not add to that of the radii.
    const double radius = std::sqrt((ax - x) * (ax - x) + k2 * ((ay - y) * (ay - y)));
    centre = Point(roundToInt(x), roundToInt(y));
    rx = roundToInt(radius);
    ry = roundToInt(radius / aspect);
}

Rect ellipse3Bounds(const Point& a, const Point& b, const Point& c, double aspect)
{
    Point centre;
    int rx = 0;
    int ry = 0;
    ellipseThroughPoints(centre, rx, ry, a, b, c, aspect);
    const Point radii(rx, ry);
    return Rect(centre - radii, centre + radii);
}

void arcToBezier(BezierEnd& start, BezierEnd& finish, const Point& a, const Point& c, int rx,
                 int ry, double aspect)
{
    if (rx == 0 || ry == 0 || a == c || !describesEllipse(aspect)) {
        start = BezierEnd{a, a};
        finish = BezierEnd{c, a};
        return;
    }
    const double k = aspect;
    const double vx = toDouble(a.x()) - c.x();
    const double vy = k * a.y() - k * c.y();
    const double length = std::sqrt(vx * vx + vy * vy);
    const double h = length / 2;
    const double r = rx;
    // d: from the chord's middle to the circle's centre; 0 for a chord of a diameter or more.
    const double d = h < r ? std::sqrt(r * r - h * h) : 0.0;
    // e is the controls' distance from the centre along the normal, chosen so that the curve's
    // middle, (d + 3e) / 4 from the centre, lies exactly at r.
    const double e = (4 * r - d) / 3;
    const double g = e - d;
    // s puts the controls on the tangents at the ends. For (10, 0) to (0, 10) with r = 10, h and d
    // are 7.07, g is 3.91 and s is 3.17, which gives (10, 5.52), rounded to (10, 6). When the
    // chord is so short that d equals r, e equals d too, and s is 0 without dividing by h.
    const double s = d == e ? 0.0 : h - g * d / h;
    // The ends differ here, but with a tiny aspect the square of vy can underflow and leave a
    // length of 0.
    const double ux = length == 0.0 ? vx : vx / length;
    const double uy = length == 0.0 ? vy : vy / length;
    const double nx = -uy;
    const double ny = ux;
    const double mx = (toDouble(a.x()) + c.x()) * 0.5;
    const double my = (k * a.y() + k * c.y()) * 0.5;
    const double control1x = mx + s * ux + g * nx;
    const double control1y = my + s * uy + g * ny;
    const double control2x = mx - s * ux + g * nx;
    const double control2y = my - s * uy + g * ny;
    // The controls were found where y is multiplied by k, so y is divided by it again.
    start = BezierEnd{a, Point(roundToInt(control1x), roundToInt(control1y / k))};
    finish = BezierEnd{c, Point(roundToInt(control2x), roundToInt(control2y / k))};
}

int distanceToArc(const Point& a, const Point& c, int rx, int ry, double aspect, const Point& p)
{
    BezierEnd start;
    BezierEnd finish;
    arcToBezier(start, finish, a, c, rx, ry, aspect);
    return distanceToBezier(start, finish, p);
}

Rect arcBounds(const Point& a, const Point& c, int rx, int ry, double aspect)
{
    BezierEnd start;
    BezierEnd finish;
    arcToBezier(start, finish, a, c, rx, ry, aspect);
    return bezierBounds(start, finish);
}

void arcToPolyline(std::vector<Point>& points, const Point& a, const Point& c, int rx, int ry,
                   double aspect)
{
    BezierEnd start;
    BezierEnd finish;
    arcToBezier(start, finish, a, c, rx, ry, aspect);
    bezierToPolyline(points, start, finish);
}

void orientArcPoints(Point& a, const Point& b, Point& c)
{
    bool clockwise = false;
    if (a.x() == c.x()) {
        clockwise = (toDouble(b.x()) - a.x()) * (toDouble(a.y()) - c.y()) > 0;
    } else {
        // The chord's height at b is compared with b itself, and the factor a.x - c.x accounts for
        // the chord's direction. For (0, 10), (7, 7), (10, 0): m = -1, yb = 3 and -10 * (3 - 7) =
        // 40, so the ends are swapped. Collinear points give 0 and keep their order, rounding
        // aside.
        const double m = (toDouble(a.y()) - c.y()) / (toDouble(a.x()) - c.x());
        const double yb = a.y() + m * (toDouble(b.x()) - a.x());
        clockwise = (toDouble(a.x()) - c.x()) * (yb - b.y()) > 0;
    }
    if (clockwise) {
        std::swap(a, c);
    }
}

bool isMajorArc(const Point& centre, const Point& a, const Point& b, const Point& c,
                double slope)
{
    if (a.x() == c.x()) {
        return (toDouble(a.x()) - b.x()) * (toDouble(a.x()) - centre.x()) > 0;
    }
    const double sideOfB = a.y() + slope * (toDouble(b.x()) - a.x()) - b.y();
    const double sideOfCentre = a.y() + slope * (toDouble(centre.x()) - a.x()) - centre.y();
    // A centre on the chord gives 0 and thus false, so an exact half circle stays one part.
    return sideOfB * sideOfCentre > 0;
}

Point arcFarPoint(const Point& centre, const Point& a, const Point& c, double aspect, int ry)
{
    // The chord's middle is mirrored in x through the centre, and y follows from the ellipse
    // equation. With centre (0, 0), chord (-6, 8) to (6, 8), ry = 10 and aspect 1, xoff is 0 and
    // yabs 10; the chord lies above, so the point is (0, -10).
    const int xoff = roundToInt(centre.x() - (toDouble(a.x()) + c.x()) * 0.5);
    const double yabs = sqrtOrZero(square(ry) - square(xoff) / (aspect * aspect));
    const bool chordAboveCentre = (toDouble(a.y()) + c.y()) * 0.5 > centre.y();
    const int yoff = chordAboveCentre ? roundToInt(-yabs) : roundToInt(yabs);
    return centre + Point(xoff, yoff);
}

int distanceToArc3(const Point& a, const Point& b, const Point& c, double aspect, const Point& p)
{
    const ArcParts arc = splitArc(a, b, c, aspect);
    int nearest = noDistance;
    for (const auto& part : arc.parts) {
        nearest = std::min(nearest, distanceToArc(part.first, part.second, arc.rx, arc.ry,
                                                  aspect, p));
    }
    return nearest;
}

Rect arc3Bounds(const Point& a, const Point& b, const Point& c, double aspect)
{
    const ArcParts arc = splitArc(a, b, c, aspect);
    // Starting from the first part's box keeps a default Rect out of the union.
    Rect bounds = arcBounds(arc.parts.front().first, arc.parts.front().second, arc.rx, arc.ry,
                            aspect);
    for (auto part = arc.parts.begin() + 1; part != arc.parts.end(); ++part) {
        bounds.extend(arcBounds(part->first, part->second, arc.rx, arc.ry, aspect));
    }
    return bounds;
}

bool arc3ToPolyline(std::vector<Point>& points, const Point& a, const Point& b, const Point& c,
                    double aspect)
{
    const ArcParts arc = splitArc(a, b, c, aspect);
    for (const auto& part : arc.parts) {
        arcToPolyline(points, part.first, part.second, arc.rx, arc.ry, aspect);
    }
    // Compares the rounded radii, so an ellipse that is only slightly flattened can count as a
    // circle, and so does a straight arc with its two zeros.
    return arc.rx != arc.ry;
}

bool ellipseToPolyline(std::vector<Point>& points, const Rect& r)
{
    // Widened before subtracting, because the sides of a rectangle across the whole coordinate
    // range do not fit in an int.
    const double width = static_cast<double>(wide(r.x2()) - r.x1());
    const double height = static_cast<double>(wide(r.y2()) - r.y1());
    // Handled apart since the aspect would divide by 0; zero radii make both arcs straight.
    if (height == 0.0) {
        const Point left(r.x1(), r.y1());
        const Point right(r.x2(), r.y1());
        arcToPolyline(points, left, right, 0, 0, 1.0);
        arcToPolyline(points, right, left, 0, 0, 1.0);
        return false;
    }
    const Point c = r.center();
    const double aspect = width / height;
    // Both halves are given from y1 to y2, and orientArcPoints swaps the left one. For (0, 0, 20,
    // 10) the left half runs from (10, 10) to (10, 0) and the right half back, which joins them
    // into one outline.
    arc3ToPolyline(points, Point(c.x(), r.y1()), Point(r.x1(), c.y()), Point(c.x(), r.y2()),
                   aspect);
    return arc3ToPolyline(points, Point(c.x(), r.y1()), Point(r.x2(), c.y()),
                          Point(c.x(), r.y2()), aspect);
}

}  // namespace geometry
