#ifndef GEOMETRY_SEGMENT_H
#define GEOMETRY_SEGMENT_H

#include "geometry/Point.h"
#include "geometry/Rect.h"

namespace geometry {

// Distance from p to the segment a-b. The foot of p on the line is rounded before it is
// clamped to the segment and measured, so a point a fraction off the segment can be at 0:
// (1, 0) to (0, 0)-(1, 1) => 1, since the foot (0.5, 0.5) rounds to (0, 0).
int distanceToSegment(const Point& a, const Point& b, const Point& p);

// The point of the segment a-b that distanceToSegment measures to; a foot beyond the segment
// is replaced by the nearer end, by a on a tie: (7, 12) on (0, 0)-(0, 10) => (0, 10).
Point nearestPointOnSegment(const Point& a, const Point& b, const Point& p);

// Whether distanceToSegment of p to the segment a-b is 0: (3, 1) on (0, 0)-(10, 3) => true.
bool isPointOnSegment(const Point& a, const Point& p, const Point& b);

// Whether distanceToSegment of p to the segment a-b is at most tolerance.
bool isPointNearSegment(const Point& p, const Point& a, const Point& b, int tolerance);

// Whether the infinite line through a and b meets r, border included.
bool lineCrossesRect(const Rect& r, const Point& a, const Point& b);

// Whether the segment a-b meets r, border included. An end in r always counts; otherwise the
// crossings with r's edge lines are truncated toward zero and tested for containment.
bool segmentCrossesRect(const Rect& r, const Point& a, const Point& b);

}  // namespace geometry

#endif
