#ifndef GEOMETRY_LINE_H
#define GEOMETRY_LINE_H

#include "geometry/Point.h"

namespace geometry {

// A non-vertical straight line y = slope * x + intercept.
struct Line {
    double slope;
    double intercept;
};

// The line through a and b. Answers true when there is none (a.x == b.x), leaving out as it
// was; false when out was written: (0, 1) and (2, 5) => slope 2, intercept 1.
bool lineThroughPoints(Line& out, const Point& a, const Point& b);

// The line through p perpendicular to given. Answers true when there is none (given is
// horizontal), leaving out as it was; false when out was written.
bool perpendicularLine(Line& out, const Line& given, const Point& p);

// The rounded crossing point of two lines. Answers true when out was written; false for equal
// slopes (parallel or identical lines), leaving out as it was.
bool intersectLines(const Line& first, const Line& second, Point& out);

}  // namespace geometry

#endif
