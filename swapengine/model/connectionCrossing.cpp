#include "swapengine/model/connectionCrossing.h"

#include "geometry/SafeArithmetic.h"
#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPointBase.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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

// Wide enough for the exact twice-area of any three points: a difference of two coordinates
// takes 33 bits, a product of two differences 66.
__extension__ typedef __int128 AreaValue;

}  // namespace

bool hasNonNegativeArea(geometry::Point a, geometry::Point b, geometry::Point c)
{
    // The cross product (b - a) x (c - a) is a.x * (b.y - c.y) + b.x * (c.y - a.y) +
    // c.x * (a.y - b.y) multiplied out, with two products instead of three.
    const AreaValue abx = geometry::wide(b.x()) - a.x();
    const AreaValue aby = geometry::wide(b.y()) - a.y();
    const AreaValue acx = geometry::wide(c.x()) - a.x();
    const AreaValue acy = geometry::wide(c.y()) - a.y();
    return abx * acy - aby * acx >= 0;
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

namespace {

// A connection as the sweep sees it: its ends, its box and its place in the list.
struct SSweptConnection {
    geometry::Point first;
    geometry::Point second;
    geometry::Rect box;
    std::size_t position;
};

std::vector<SSweptConnection> sweptConnections(const ConnectionList& connections)
{
    std::vector<SSweptConnection> swept;
    swept.reserve(connections.size());
    for (const CConnection* connection : connections) {
        const geometry::Point first = connection->getFirst()->getLocation();
        const geometry::Point second = connection->getSecond()->getLocation();
        swept.push_back(
            SSweptConnection{first, second, geometry::Rect(first, second), swept.size()});
    }
    return swept;
}

// segmentsIntersect of the two, the one earlier in the list first.
bool sweptCross(const SSweptConnection& a, const SSweptConnection& b)
{
    const SSweptConnection& earlier = a.position < b.position ? a : b;
    const SSweptConnection& later = a.position < b.position ? b : a;
    if (!rectsOverlap(earlier.box, later.box)) {
        return false;
    }
    return segmentsStraddle(earlier.first, earlier.second, later.first, later.second);
}

}  // namespace

std::uint64_t countCrossings(const ConnectionList& connections)
{
    // Sorted by the left edges of their boxes, each connection only meets those that start
    // before its own box ends; every later one lies wholly to its right.
    std::vector<SSweptConnection> swept = sweptConnections(connections);
    std::sort(swept.begin(), swept.end(), [](const SSweptConnection& a, const SSweptConnection& b) {
        return a.box.x1() < b.box.x1() || (a.box.x1() == b.box.x1() && a.position < b.position);
    });
    std::uint64_t crossings = 0;
    for (std::vector<SSweptConnection>::const_iterator i = swept.begin(); i != swept.end(); ++i) {
        for (std::vector<SSweptConnection>::const_iterator j = i + 1;
             j != swept.end() && j->box.x1() <= i->box.x2(); ++j) {
            if (sweptCross(*i, *j)) {
                ++crossings;
            }
        }
    }
    return crossings;
}

}  // namespace data
}  // namespace dtwst2
