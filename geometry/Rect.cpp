#include "geometry/Rect.h"

#include <cstdint>
#include <utility>

namespace geometry {

namespace {

// Halves a coordinate sum toward zero; the sum is taken in 64 bits so it cannot overflow.
int halfSum(int a, int b)
{
    return static_cast<int>((static_cast<std::int64_t>(a) + b) / 2);
}

}  // namespace

Rect::Rect() : x1_(0), y1_(0), x2_(0), y2_(0) {}

Rect::Rect(int x1, int y1, int x2, int y2) : x1_(x1), y1_(y1), x2_(x2), y2_(y2)
{
    normalize();
}

Rect::Rect(const Point& a, const Point& b) : Rect(a.x(), a.y(), b.x(), b.y()) {}

Rect::Rect(const Rect& other) : x1_(other.x1_), y1_(other.y1_), x2_(other.x2_), y2_(other.y2_) {}

Rect& Rect::operator=(const Rect& other)
{
    if (this != &other) {
        x1_ = other.x1_;
        y1_ = other.y1_;
        x2_ = other.x2_;
        y2_ = other.y2_;
    }
    return *this;
}

Point Rect::center() const
{
    return Point(halfSum(x1_, x2_), halfSum(y1_, y2_));
}

bool Rect::contains(const Point& p) const
{
    return x1_ <= p.x() && p.x() <= x2_ && y1_ <= p.y() && p.y() <= y2_;
}

bool Rect::intersects(const Rect& other) const
{
    return !(other.x2_ < x1_ || x2_ < other.x1_ || other.y2_ < y1_ || y2_ < other.y1_);
}

Rect& Rect::extend(const Point& p)
{
    if (p.x() < x1_) {
        x1_ = p.x();
    } else if (p.x() > x2_) {
        x2_ = p.x();
    }
    if (p.y() < y1_) {
        y1_ = p.y();
    } else if (p.y() > y2_) {
        y2_ = p.y();
    }
    return *this;
}

Rect& Rect::extend(const Rect& other)
{
    extend(other.corner1());
    return extend(other.corner2());
}

Rect& Rect::offset(int dx, int dy)
{
    return moveSides(dx, dy, dx, dy);
}

Rect& Rect::offset(const Point& d)
{
    return offset(d.x(), d.y());
}

Rect& Rect::inflate(int dx, int dy)
{
    return inflate(dx, dy, dx, dy);
}

Rect& Rect::inflate(int left, int top, int right, int bottom)
{
    return moveSides(-wide(left), -wide(top), right, bottom);
}

Rect& Rect::moveSides(std::int64_t dx1, std::int64_t dy1, std::int64_t dx2, std::int64_t dy2)
{
    x1_ = saturateToInt(x1_ + dx1);
    y1_ = saturateToInt(y1_ + dy1);
    x2_ = saturateToInt(x2_ + dx2);
    y2_ = saturateToInt(y2_ + dy2);
    return *this;
}

bool Rect::operator==(const Rect& other) const
{
    return x1_ == other.x1_ && y1_ == other.y1_ && x2_ == other.x2_ && y2_ == other.y2_;
}

void Rect::normalize()
{
    if (x1_ > x2_) {
        std::swap(x1_, x2_);
    }
    if (y1_ > y2_) {
        std::swap(y1_, y2_);
    }
}

Rect& Rect::set(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    normalize();
    return *this;
}

Rect& Rect::set(const Point& a, const Point& b)
{
    return set(a.x(), a.y(), b.x(), b.y());
}

Rect& Rect::setCorner1(int x, int y)
{
    return set(x, y, x2_, y2_);
}

Rect& Rect::setCorner1(const Point& p)
{
    return setCorner1(p.x(), p.y());
}

Rect& Rect::setCorner2(int x, int y)
{
    return set(x1_, y1_, x, y);
}

Rect& Rect::setCorner2(const Point& p)
{
    return setCorner2(p.x(), p.y());
}

std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    return out << '(' << r.x1() << ", " << r.y1() << ", " << r.x2() << ", " << r.y2() << ')';
}

Point cornerX2Y1(const Rect& r)
{
    return Point(r.x2(), r.y1());
}

Point cornerX1Y2(const Rect& r)
{
    return Point(r.x1(), r.y2());
}

}  // namespace geometry
