#include "geometry/Polyline.h"

#include "geometry/Segment.h"

#include <algorithm>
#include <cstddef>

namespace geometry {

bool edgeCrossesRay(const Point& a, const Point& b, const Point& p)
{
    if (!(std::min(a.x(), b.x()) < p.x() && p.x() <= std::max(a.x(), b.x()))) {
        return false;
    }
    const double slope = (toDouble(a.y()) - b.y()) / (toDouble(a.x()) - b.x());
    const double edgeY = a.y() + slope * (toDouble(p.x()) - a.x());
    return p.y() < edgeY;
}

int distanceToPolyline(const std::vector<Point>& points, const Point& p)
{
    int nearest = noDistance;
    for (std::size_t i = 1; i < points.size(); ++i) {
        nearest = std::min(nearest, distanceToSegment(points[i - 1], points[i], p));
    }
    return nearest;
}

int distanceToPolygon(const std::vector<Point>& points, const Point& p)
{
    if (points.empty()) {
        return noDistance;
    }
    const Point& first = points.front();
    const Point& last = points.back();
    int crossings = edgeCrossesRay(first, last, p) ? 1 : 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        crossings += edgeCrossesRay(points[i - 1], points[i], p) ? 1 : 0;
    }
    if (crossings % 2 == 1) {
        return 0;
    }
    if (points.size() < 2) {
        return noDistance;
    }
    return std::min(distanceToPolyline(points, p), distanceToSegment(first, last, p));
}

int distanceToRectOutline(const Rect& r, const Point& p)
{
    const Point corners[] = {r.corner1(), cornerX2Y1(r), r.corner2(), cornerX1Y2(r)};
    int nearest = noDistance;
    for (int i = 0; i < 4; ++i) {
        nearest = std::min(nearest, distanceToSegment(corners[i], corners[(i + 1) % 4], p));
    }
    return nearest;
}

void removeCollinearPoints(std::vector<Point>& points)
{
    if (points.empty()) {
        return;
    }
    std::vector<Point> kept{points.front()};
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Point& candidate = points[i];
        if (candidate != kept.back() &&
            distanceToSegment(kept.back(), points[i + 1], candidate) != 0) {
            kept.push_back(candidate);
        }
    }
    kept.push_back(points.back());
    points.swap(kept);
}

}  // namespace geometry
