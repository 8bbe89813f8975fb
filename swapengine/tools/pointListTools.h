#ifndef SWAPENGINE_TOOLS_POINTLISTTOOLS_H
#define SWAPENGINE_TOOLS_POINTLISTTOOLS_H

#include "swapengine/model/PointLists.h"

namespace dtwst2 {
namespace data {
class IComponent;
}
namespace tools {

// For each point in order its first connection, null for a point without any. An empty input
// answers one shared empty list, the same object at every call; read it, never change it.
data::ConnectionListPtr getFirstConnections(data::PointListPtr points);
// For each point in order all its connections (a pair: its first member's, then its second's);
// two points joined by one connection list it twice. An empty input answers one shared empty
// list of its own.
data::ConnectionListPtr getAllConnections(data::PointListPtr points);
// The first ends, each once, in order of first appearance; null entries are skipped.
// A-X, B-X, A-Y => [A, B].
data::PointListPtr getDistinctFirstEnds(data::ConnectionListPtr connections);
// The second ends likewise: A-X, B-X, A-Y => [X, Y].
data::PointListPtr getDistinctSecondEnds(data::ConnectionListPtr connections);
// a lies strictly closer to reference than b, by rounded distances; ties answer false.
bool isCloserTo(data::CConnectionPointBase* a, data::CConnectionPointBase* b,
                data::CConnectionPointBase* reference);
// Stable sorts by rounded distance to reference that measure each distance once: the same
// order as a stable sort by isCloserTo (nearest first) or by its reverse (farthest first).
// Distances [5, 3, 5, 1] => nearest first [1, 3, 5, 5], farthest first [5, 5, 3, 1], the two
// 5s in their old order.
void sortNearestFirst(data::PointList& points, const data::CConnectionPointBase* reference);
void sortFarthestFirst(data::PointList& points, const data::CConnectionPointBase* reference);
// [nearest, runner-up] to reference, the earlier entry winning ties: distances [5, 3] =>
// [second, first]; one point answers it twice; an empty input a new empty list.
data::PointListPtr findTwoNearest(data::PointListPtr points,
                                  data::CConnectionPointBase* reference);
// As findTwoNearest over only the points of the list that lie on component, in their order;
// when none does, a new empty list. The list itself is left as it is.
data::PointListPtr findTwoNearestOnComponent(data::PointListPtr points,
                                             data::CConnectionPointBase* reference,
                                             const data::IComponent* component);
// The simple point (pairs give their members) nearest to the centre of mass, the first one
// winning ties; null for an empty list. (0,0), (3,0), (0,3) => centre (1,1), answer (0,0).
data::CConnectionPointBase* findNearestToCenterMass(data::PointListPtr points);
// The simple point nearest to the centre of the points' bounding box, the first one winning
// ties; null for an empty list. (10,10), (20,30) => centre (15,20), answer (10,10).
data::CConnectionPointBase* findMiddlePoint(data::PointListPtr points);
// Every entry is a pair point; true for an empty list.
bool isAllComplex(data::PointListPtr points);

}  // namespace tools
}  // namespace dtwst2

#endif
