#ifndef GEOMETRY_ARC_H
#define GEOMETRY_ARC_H

#include "geometry/Bezier.h"
#include "geometry/Point.h"
#include "geometry/Rect.h"

#include <vector>

namespace geometry {

// Ellipses are axis-aligned, with a centre and the radii rx and ry. Arc operations take the
// aspect rx / ry and work where every y is multiplied by it, so the ellipse is a circle of
// radius rx. An aspect that is not a positive finite number describes no ellipse: the
// operations then treat the arc as the straight segment between its ends.

// The ellipse with the given aspect through a, b and c: centre = (10, 20), rx = 30, ry = 15
// for (40, 20), (10, 35), (-20, 20) and aspect 2. Collinear points give centre a and radii 0.
void ellipseThroughPoints(Point& centre, int& rx, int& ry, const Point& a, const Point& b,
                          const Point& c, double aspect);

// The box (cx - rx, cy - ry, cx + rx, cy + ry) of the ellipse through a, b and c.
Rect ellipse3Bounds(const Point& a, const Point& b, const Point& c, double aspect);

// One cubic segment for the shorter arc of radius rx from a to c, running with increasing
// angle about its centre (at most a half circle): (10, 0) to (0, 10) with radius 10 and
// aspect 1 => controls (10, 6) and (6, 10). A zero radius or a equal to c gives the straight
// segment, with both controls at a.
void arcToBezier(BezierEnd& start, BezierEnd& finish, const Point& a, const Point& c, int rx,
                 int ry, double aspect);

int distanceToArc(const Point& a, const Point& c, int rx, int ry, double aspect, const Point& p);
Rect arcBounds(const Point& a, const Point& c, int rx, int ry, double aspect);
void arcToPolyline(std::vector<Point>& points, const Point& a, const Point& c, int rx, int ry,
                   double aspect);

// Exchanges a and c when a, b, c turn clockwise, so that the arc from a through b to c runs
// with increasing angle: (0, 10), (7, 7), (10, 0) => (10, 0), (7, 7), (0, 10).
void orientArcPoints(Point& a, const Point& b, Point& c);

// Whether b and centre lie strictly on the same side of the chord a-c of the given slope
// (ignored for a vertical chord), so that the arc through b is the longer one.
bool isMajorArc(const Point& centre, const Point& a, const Point& b, const Point& c,
                double slope);

// A point of the ellipse on the far side of the centre from the chord a-c, where a longer arc
// is split. When the radii do not reach the chord's middle the point lies level with centre.
Point arcFarPoint(const Point& centre, const Point& a, const Point& c, double aspect, int ry);

// The arc from a through b to c on the ellipse of the given aspect through the three points,
// oriented with orientArcPoints and split at arcFarPoint when it is the longer arc. Three
// collinear points give the straight segment between the oriented ends.
int distanceToArc3(const Point& a, const Point& b, const Point& c, double aspect, const Point& p);
Rect arc3Bounds(const Point& a, const Point& b, const Point& c, double aspect);
// Appends the flattened arc (35 points per part) and answers whether rx and ry differ.
bool arc3ToPolyline(std::vector<Point>& points, const Point& a, const Point& b, const Point& c,
                    double aspect);

// Appends the ellipse inscribed in r as two three-point arcs, the left half from (cx, y2) to
// (cx, y1) and the right half back, and answers whether its radii differ: (0, 0, 20, 10) =>
// 70 points from (10, 10) to (10, 10), true. A rectangle of zero height gives its horizontal
// diameter from (x1, y1) to (x2, y1) and back, 70 points, and false.
bool ellipseToPolyline(std::vector<Point>& points, const Rect& r);

}  // namespace geometry

#endif
