#ifndef GEOMETRY_CIRCLE_H
#define GEOMETRY_CIRCLE_H

#include "geometry/Point.h"
#include "geometry/Rect.h"

namespace geometry {

// The side of a directed line from p to q is the one reached by turning its direction from
// the +x axis toward the +y axis (the left side when y points up).

// The point at distance dist from the midpoint of p and q (each coordinate halved toward zero)
// on their perpendicular bisector, on the turned side of p to q: (0, 0) and (10, 0) at 5 =>
// (5, 5); (0, 0) and (10, 10) at 5 => (1, 9). When the circle of radius dist about the
// truncated midpoint misses the bisector, the bisector point nearest to that midpoint.
Point bisectorPoint(const Point& p, const Point& q, int dist);

// Writes the centre of the circle of radius r through p and q that lies on the turned side of
// p to q; leaves out unchanged when the chord is at least the diameter. Answers true in both
// cases: (0, 0), (10, 0), 13 => (5, 12).
bool circleCenter(Point& out, const Point& p, const Point& q, int r);

// Writes the middle of the shorter arc of radius r through p and q, on the side of the chord
// away from circleCenter's centre, or of a half circle when the chord is at least the
// diameter; answers true: (0, 0), (10, 0), 13 => (5, -1); with 5 => (5, -5).
bool arcMidpoint(Point& out, const Point& p, const Point& q, int r);

// The angle from `from` to `to` about centre in whole degrees, between -360 and 360; each
// point's angle lies in [0, 360) and the centre itself has angle 0: (10, 0) to (10, -1)
// about (0, 0) => 354.
int sweepAngle(const Point& from, const Point& centre, const Point& to);

// Where the ray from centre toward target meets the ellipse with radii rx and ry; the centre
// itself when a radius is 0, and (centre.x, centre.y + ry) toward the centre:
// centre (0, 0), rx 10, ry 5 toward (3, 3) => (4, 4).
Point ellipsePointToward(const Point& centre, int rx, int ry, const Point& target);

// The distance from p to the ellipse inscribed in r, measured along the ray from its centre
// through p (not the shortest distance): (0, 0, 20, 10) for (30, 5) => 10, for (10, 5) => 5.
int distanceToEllipse(const Rect& r, const Point& p);

}  // namespace geometry

#endif
