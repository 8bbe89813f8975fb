#include "geometry/Bezier.h"

#include "geometry/Polyline.h"

#include <algorithm>
#include <cstddef>

namespace geometry {

namespace {

double bezierCoordinate(double p0, double p1, double p2, double p3, double t)
{
    const double u = 1 - t;
    return p0 * (u * u * u) + 3 * p1 * (u * u) * t + 3 * p2 * u * (t * t) + p3 * (t * t * t);
}

// P0, the 33 samples and P3. t is accumulated, not computed as a multiple of 0.03, so the
// samples are those of every other flattening of the same segment.
std::vector<Point> flatten(const BezierEnd& start, const BezierEnd& finish)
{
    const Point& p0 = start.point;
    const Point& p1 = start.control;
    const Point& p2 = finish.control;
    const Point& p3 = finish.point;
    std::vector<Point> points{p0};
    for (double t = 0.03; t <= 1.0; t += 0.03) {
        const double x = bezierCoordinate(p0.x(), p1.x(), p2.x(), p3.x(), t);
        const double y = bezierCoordinate(p0.y(), p1.y(), p2.y(), p3.y(), t);
        points.push_back(Point(roundToInt(x), roundToInt(y)));
    }
    points.push_back(p3);
    return points;
}

}  // namespace

int distanceToBezier(const BezierEnd& start, const BezierEnd& finish, const Point& p)
{
    const std::vector<Point> points = flatten(start, finish);
    return std::min({distance(p, points.front()), distance(p, points.back()),
                     distanceToPolyline(points, p)});
}

Rect bezierBounds(const BezierEnd& start, const BezierEnd& finish)
{
    const std::vector<Point> points = flatten(start, finish);
    Rect bounds(points.front(), points.front());
    for (const Point& point : points) {
        bounds.extend(point);
    }
    return bounds;
}

void bezierToPolyline(std::vector<Point>& points, const BezierEnd& start, const BezierEnd& finish)
{
    const std::vector<Point> flattened = flatten(start, finish);
    points.insert(points.end(), flattened.begin(), flattened.end());
}

void bezierNodesToPolyline(const std::vector<BezierNode>& nodes, std::vector<Point>& points)
{
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const BezierNode& from = nodes[i - 1];
        const BezierNode& to = nodes[i];
        bezierToPolyline(points, BezierEnd{from.point, from.controlOut},
                         BezierEnd{to.point, to.controlIn});
    }
}

}  // namespace geometry
