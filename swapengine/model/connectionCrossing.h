#ifndef SWAPENGINE_MODEL_CONNECTIONCROSSING_H
#define SWAPENGINE_MODEL_CONNECTIONCROSSING_H

#include "geometry/Point.h"
#include "geometry/Rect.h"
#include "swapengine/model/PointLists.h"

#include <cstdint>

namespace dtwst2 {
namespace data {

class CConnection;

// Normalised rectangles overlap, touching borders included: (0,0,1,1) and (1,1,2,2) => true.
bool rectsOverlap(const geometry::Rect& r, const geometry::Rect& s);

// Twice the signed area of the triangle a, b, c, taken exactly, is >= 0; collinear points
// answer true.
bool hasNonNegativeArea(geometry::Point a, geometry::Point b, geometry::Point c);

// p1 and p2 lie on different sides of the line p3-p4, and p3 and p4 on different sides of
// the line p1-p2, a point on a line counting as the non-negative side.
bool segmentsStraddle(geometry::Point p1, geometry::Point p2, geometry::Point p3,
                      geometry::Point p4);

// The boxes of the segments overlap and the segments straddle each other. Segments that only
// touch cross by the side rule: (0,0)-(2,0) with (1,0)-(1,-1) => true, with (1,0)-(1,1) =>
// false; collinear overlapping segments do not cross.
bool segmentsIntersect(const geometry::Point& a1, const geometry::Point& a2,
                       const geometry::Point& b1, const geometry::Point& b2);

// segmentsIntersect of the end locations, first ends before second ends.
bool connectionsCross(const CConnection* c1, const CConnection* c2);

// The number of unordered pairs of the list that cross by connectionsCross, the earlier
// connection of the list first. Pairs whose boxes do not overlap cannot cross and are not
// tested, so a board of short connections takes far fewer tests than there are pairs.
std::uint64_t countCrossings(const ConnectionList& connections);

}  // namespace data
}  // namespace dtwst2

#endif
