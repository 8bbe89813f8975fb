#ifndef GEOMETRY_BEZIER_H
#define GEOMETRY_BEZIER_H

#include "geometry/Point.h"
#include "geometry/Rect.h"

#include <vector>

namespace geometry {

// One end of a cubic Bezier segment: the end point and the control point that belongs to it.
// A segment (start, finish) has P0 = start.point, P1 = start.control, P2 = finish.control and
// P3 = finish.point.
struct BezierEnd {
    Point point;
    Point control;
};

// One node of a Bezier path. Consecutive nodes n and m form the segment n.point,
// n.controlOut, m.controlIn, m.point.
struct BezierNode {
    Point controlIn;
    Point point;
    Point controlOut;
};

// Every curve is flattened the same way: P0, then 33 samples at t = 0.03, 0.06, ..., 0.99
// (t accumulated by repeated addition), each coordinate rounded with roundToInt, then P3.

// The distance from p to the flattened segment: the nearest of its 34 chords.
int distanceToBezier(const BezierEnd& start, const BezierEnd& finish, const Point& p);

// The bounding box of the flattened segment; control points count only through the samples:
// (0, 0) control (0, 30) to (30, 0) control (30, -30) => (0, -9, 30, 9).
Rect bezierBounds(const BezierEnd& start, const BezierEnd& finish);

// Appends the 35 points of the flattened segment.
void bezierToPolyline(std::vector<Point>& points, const BezierEnd& start, const BezierEnd& finish);

// Appends the flattened segment between each pair of consecutive nodes, so every inner node's
// point appears twice; fewer than two nodes append nothing.
void bezierNodesToPolyline(const std::vector<BezierNode>& nodes, std::vector<Point>& points);

}  // namespace geometry

#endif
