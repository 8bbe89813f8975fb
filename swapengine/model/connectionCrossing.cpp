#include "swapengine/model/connectionCrossing.h"

#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPointBase.h"

#include <algorithm>
#include <cstdint>

namespace dtwst2 {
namespace data {

bool rectsOverlap(const geometry::Rect& r, const geometry::Rect& s)
{
    if (std::max(r.x1(), s.x1()) > std::min(r.x2(), s.x2())) {
        return false;
    }
    return std::max(r.y1(), s.y1()) <= std::min(r.y2(), s.y2());
}

namespace {

// u - v as a signed 32-bit value, wrapping around as 32-bit hardware does.
std::int32_t difference32(std::int32_t u, std::int32_t v)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(u) - static_cast<std::uint32_t>(v));
}

}  // namespace

bool hasNonNegativeArea(geometry::Point a, geometry::Point b, geometry::Point c)
{
    const std::int64_t twiceArea =
        static_cast<std::int64_t>(a.x()) * difference32(b.y(), c.y()) +
        static_cast<std::int64_t>(b.x()) * difference32(c.y(), a.y()) +
        static_cast<std::int64_t>(c.x()) * difference32(a.y(), b.y());
    return twiceArea >= 0;
}

bool segmentsStraddle(geometry::Point p1, geometry::Point p2, geometry::Point p3,
                      geometry::Point p4)
{
    if (hasNonNegativeArea(p3, p4, p1) == hasNonNegativeArea(p3, p4, p2)) {
        return false;
    }
    return hasNonNegativeArea(p1, p2, p3) != hasNonNegativeArea(p1, p2, p4);
}

bool segmentsIntersect(const geometry::Point& a1, const geometry::Point& a2,
                       const geometry::Point& b1, const geometry::Point& b2)
{
    if (!rectsOverlap(geometry::Rect(a1, a2), geometry::Rect(b1, b2))) {
        return false;
    }
    return segmentsStraddle(a1, a2, b1, b2);
}

bool connectionsCross(const CConnection* c1, const CConnection* c2)
{
    return segmentsIntersect(c1->getFirst()->getLocation(), c1->getSecond()->getLocation(),
                             c2->getFirst()->getLocation(), c2->getSecond()->getLocation());
}

}  // namespace data
}  // namespace dtwst2
