#ifndef GEOMETRY_POLYLINE_H
#define GEOMETRY_POLYLINE_H

#include "geometry/Point.h"
#include "geometry/Rect.h"

#include <vector>

namespace geometry {

// The answer of the list distances when there is nothing to measure to.
const int noDistance = 2147483647;

// Whether the edge a-b crosses the ray from p toward increasing y. An edge counts when
// min(a.x, b.x) < p.x <= max(a.x, b.x), so a vertex shared by two edges counts once whichever
// way the edges run, and vertical edges never count: (0, 10)-(10, 10) for (10, 0) => true,
// for (0, 0) => false.
bool edgeCrossesRay(const Point& a, const Point& b, const Point& p);

// The smallest distanceToSegment from p to the segments between consecutive points;
// noDistance for fewer than two points.
int distanceToPolyline(const std::vector<Point>& points, const Point& p);

// 0 when p lies inside the polygon closed from the last point back to the first, else the
// distance to its outline; noDistance for fewer than two points. A list that repeats its
// first point at the end gives the same answers.
int distanceToPolygon(const std::vector<Point>& points, const Point& p);

// The smallest distance from p to the four edges of r; a point inside gets its distance to
// the nearest edge, not 0: (2, 5) in (0, 0, 10, 10) => 2.
int distanceToRectOutline(const Rect& r, const Point& p);

// Drops each interior point that lies (after rounding) on the segment from the last point kept
// to its successor, or repeats the last point kept; the first and last points stay:
// (0, 0), (5, 0), (10, 0), (10, 5) => (0, 0), (10, 0), (10, 5); (3, 3) => (3, 3), (3, 3).
// An empty list stays empty.
void removeCollinearPoints(std::vector<Point>& points);

}  // namespace geometry

#endif
