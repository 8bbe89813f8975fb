#ifndef GEOMETRY_POINT_H
#define GEOMETRY_POINT_H

#include "geometry/Export.h"
#include "geometry/SafeArithmetic.h"

#include <ostream>

namespace geometry {

// A position in the host's integer coordinate unit.
class Point {
public:
    Point() : x_(0), y_(0) {}
    Point(int x, int y) : x_(x), y_(y) {}
    Point(const Point& other) : x_(other.x_), y_(other.y_) {}

    Point& operator=(const Point& other)
    {
        if (this != &other) {
            x_ = other.x_;
            y_ = other.y_;
        }
        return *this;
    }

    int x() const { return x_; }
    int y() const { return y_; }
    void setX(int x) { x_ = x; }
    void setY(int y) { y_ = y; }

    bool operator==(const Point& other) const { return x_ == other.x_ && y_ == other.y_; }
    bool operator!=(const Point& other) const { return !(*this == other); }

    // Sums and differences beyond the 32-bit range saturate at its ends.
    Point operator+(const Point& other) const
    {
        return Point(saturateToInt(wide(x_) + other.x_), saturateToInt(wide(y_) + other.y_));
    }
    // The receiver minus the argument: (1, 2) - (5, 1) is (-4, 1).
    Point operator-(const Point& other) const
    {
        return Point(saturateToInt(wide(x_) - other.x_), saturateToInt(wide(y_) - other.y_));
    }

private:
    int x_;
    int y_;
};

DTWST2_API std::ostream& operator<<(std::ostream& out, const Point& p);

// The one rounding rule of the system: floor((v + 0.5) - 0.000001), so an exact half rounds
// down (2.5 => 2, -2.5 => -3). NaN gives 0; values beyond the 32-bit range clamp to its ends.
DTWST2_API int roundToInt(double v);

DTWST2_API double toDouble(int v);

// toDouble(v) * v.
DTWST2_API double square(int v);

// Euclidean distance of a and b, rounded with roundToInt: (0, 0) to (2, 3) => 4.
DTWST2_API int distance(const Point& a, const Point& b);

DTWST2_API bool alwaysTrue();

}  // namespace geometry

#endif
