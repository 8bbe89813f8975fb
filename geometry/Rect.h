#ifndef GEOMETRY_RECT_H
#define GEOMETRY_RECT_H

#include "geometry/Point.h"
#include "geometry/SafeArithmetic.h"

#include <cstdint>
#include <ostream>

namespace geometry {

// An axis-aligned rectangle given by two opposite corners. The constructors from corners and
// every setter normalise (x1 <= x2, y1 <= y2); the default and copy constructors, assignment,
// offset, inflate and extend do not. Containment and overlap include the border.
class Rect {
public:
    Rect();
    Rect(int x1, int y1, int x2, int y2);
    Rect(const Point& a, const Point& b);
    Rect(const Rect& other);
    Rect& operator=(const Rect& other);

    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    Point corner1() const { return Point(x1_, y1_); }
    Point corner2() const { return Point(x2_, y2_); }

    // Each coordinate is the corner sum halved toward zero: (-3, -3, 0, 0) => (-1, -1).
    Point center() const;
    // Sizes, offsets and inflations beyond the 32-bit range saturate at its ends.
    int width() const { return saturateToInt(wide(x2_) - x1_); }
    int height() const { return saturateToInt(wide(y2_) - y1_); }

    bool contains(const Point& p) const;
    // Rectangles that share only an edge or a corner intersect.
    bool intersects(const Rect& other) const;
    bool isPoint() const { return x1_ == x2_ && y1_ == y2_; }
    bool isValid() const { return x1_ <= x2_ && y1_ <= y2_; }

    // Moves at most one side per axis to take in p: (0, 0, 5, 7) by (-2, 9) => (-2, 0, 5, 9).
    Rect& extend(const Point& p);
    Rect& extend(const Rect& other);
    Rect& offset(int dx, int dy);
    Rect& offset(const Point& d);
    // (0, 0, 4, 4) by (-3, -3) => (3, 3, 1, 1), which is not valid.
    Rect& inflate(int dx, int dy);
    Rect& inflate(int left, int top, int right, int bottom);

    bool operator==(const Rect& other) const;
    bool operator!=(const Rect& other) const { return !(*this == other); }

    void normalize();
    Rect& set(int x1, int y1, int x2, int y2);
    Rect& set(const Point& a, const Point& b);
    // Normalises at once, so the old second corner takes part: on a default rectangle,
    // setCorner1(5, 7) gives (0, 0, 5, 7).
    Rect& setCorner1(int x, int y);
    Rect& setCorner1(const Point& p);
    Rect& setCorner2(int x, int y);
    Rect& setCorner2(const Point& p);

private:
    // Adds each amount to its side in 64 bits, saturating.
    Rect& moveSides(std::int64_t dx1, std::int64_t dy1, std::int64_t dx2, std::int64_t dy2);

    int x1_;
    int y1_;
    int x2_;
    int y2_;
};

std::ostream& operator<<(std::ostream& out, const Rect& r);

// (r.x2, r.y1).
Point cornerX2Y1(const Rect& r);
// (r.x1, r.y2).
Point cornerX1Y2(const Rect& r);

}  // namespace geometry

#endif
