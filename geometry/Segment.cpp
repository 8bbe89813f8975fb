#include "geometry/Segment.h"

#include "geometry/Line.h"
#include "geometry/SafeArithmetic.h"

namespace geometry {

namespace {

enum class Tie { keepA, keepB };

// The foot of p on the line through a and b, rounded to integers.
Point footOnLine(const Point& a, const Point& b, const Point& p)
{
    Line line;
    if (lineThroughPoints(line, a, b)) {
        return a == b ? a : Point(a.x(), p.y());
    }
    if (line.slope == 0.0) {
        return Point(p.x(), a.y());
    }
    Line perpendicular;
    perpendicularLine(perpendicular, line, p);
    Point foot = p;
    intersectLines(perpendicular, line, foot);
    return foot;
}

// The rounded foot of p, replaced by the nearer end of the segment when it lies beyond it;
// the rounded distances decide, and tie says which end wins when they are equal.
Point footOnSegment(const Point& a, const Point& b, const Point& p, Tie tie)
{
    const Point foot = footOnLine(a, b, p);
    const int lengthAB = distance(a, b);
    const int fromA = distance(a, foot);
    const int fromB = distance(b, foot);
    if (fromA <= lengthAB && fromB <= lengthAB) {
        return foot;
    }
    if (fromA == fromB) {
        return tie == Tie::keepA ? a : b;
    }
    return fromA < fromB ? a : b;
}

bool containsAnyOf(const Rect& r, const Point& first, const Point& second)
{
    return r.contains(first) || r.contains(second);
}

}  // namespace

int distanceToSegment(const Point& a, const Point& b, const Point& p)
{
    return distance(p, footOnSegment(a, b, p, Tie::keepB));
}

Point nearestPointOnSegment(const Point& a, const Point& b, const Point& p)
{
    return footOnSegment(a, b, p, Tie::keepA);
}

bool isPointOnSegment(const Point& a, const Point& p, const Point& b)
{
    return distanceToSegment(a, b, p) == 0;
}

bool isPointNearSegment(const Point& p, const Point& a, const Point& b, int tolerance)
{
    return distanceToSegment(a, b, p) <= tolerance;
}

bool lineCrossesRect(const Rect& r, const Point& a, const Point& b)
{
    Line line;
    if (lineThroughPoints(line, a, b)) {
        return containsAnyOf(r, Point(a.x(), r.y1()), Point(a.x(), r.y2()));
    }
    if (r.contains(Point(r.x1(), roundToInt(line.slope * r.x1() + line.intercept)))) {
        return true;
    }
    Point crossing;
    if (intersectLines(line, Line{0.0, toDouble(r.y1())}, crossing) && r.contains(crossing)) {
        return true;
    }
    if (r.contains(Point(r.x2(), roundToInt(line.slope * r.x2() + line.intercept)))) {
        return true;
    }
    return intersectLines(line, Line{0.0, toDouble(r.y2())}, crossing) && r.contains(crossing);
}

bool segmentCrossesRect(const Rect& r, const Point& a, const Point& b)
{
    if ((a.x() < r.x1() && b.x() < r.x1()) || (a.x() > r.x2() && b.x() > r.x2()) ||
        (a.y() < r.y1() && b.y() < r.y1()) || (a.y() > r.y2() && b.y() > r.y2())) {
        return false;
    }
    // An end on the border would otherwise depend on how the crossings below truncate.
    if (containsAnyOf(r, a, b)) {
        return true;
    }
    Line line;
    if (lineThroughPoints(line, a, b)) {
        return containsAnyOf(r, Point(a.x(), r.y1()), Point(a.x(), r.y2()));
    }
    const double m = line.slope;
    const double c = line.intercept;
    if (r.contains(Point(r.x1(), truncateToInt(m * r.x1() + c)))) {
        return true;
    }
    if (m != 0.0 && r.contains(Point(truncateToInt((r.y1() - c) / m), r.y1()))) {
        return true;
    }
    if (r.contains(Point(r.x2(), truncateToInt(m * r.x2() + c)))) {
        return true;
    }
    return m != 0.0 && r.contains(Point(truncateToInt((r.y2() - c) / m), r.y2()));
}

}  // namespace geometry
