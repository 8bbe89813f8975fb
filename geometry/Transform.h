#ifndef GEOMETRY_TRANSFORM_H
#define GEOMETRY_TRANSFORM_H

#include "geometry/Point.h"
#include "geometry/Rect.h"

namespace geometry {

// Mirroring doubles a coordinate; results beyond the 32-bit range saturate at its ends.

// p reflected through c: (3, 4) through (1, 1) => (-1, -2).
Point mirrorPoint(const Point& c, const Point& p);

// p reflected in the horizontal line through axis: (p.x, 2 * axis.y - p.y).
Point mirrorPointY(const Point& axis, const Point& p);

// p reflected in the vertical line through axis: (2 * axis.x - p.x, p.y).
Point mirrorPointX(const Point& axis, const Point& p);

// The rectangle spanned by the two stored corners of r mirrored with mirrorPointX, hence
// normalised: (2, 0, 4, 5) in the axis through (0, 0) => (-4, 0, -2, 5).
Rect mirrorRectX(const Point& axis, const Rect& r);

// p turned about c by degrees, from the +x axis toward the +y axis, each coordinate rounded:
// (10, 0) about (0, 0) by 45 => (7, 7).
Point rotatePoint(const Point& c, const Point& p, int degrees);

// The rectangle spanned by the two stored corners of r turned with rotatePoint; for angles
// that are not multiples of 90 degrees it is not the bounding box of the turned rectangle.
Rect rotateRect(const Point& c, const Rect& r, int degrees);

}  // namespace geometry

#endif
