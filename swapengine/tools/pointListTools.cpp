#include "swapengine/tools/pointListTools.h"

#include "geometry/Point.h"
#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPointBase.h"
#include "swapengine/tools/CComplexPointDetector.h"
#include "swapengine/tools/CMiddlePointerFinder.h"
#include "swapengine/tools/CNearestToCenterMassConPointFinder.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace dtwst2 {
namespace tools {

using data::CConnection;
using data::CConnectionPointBase;
using data::ConnectionList;
using data::ConnectionListPtr;
using data::PointList;
using data::PointListPtr;

namespace {

// The ends that end picks from the connections, each once, in order of first appearance.
template <typename EndOf>
PointListPtr getDistinctEnds(const ConnectionListPtr& connections, EndOf endOf)
{
    PointListPtr ends(new PointList);
    data::PointSet seen;
    for (CConnection* connection : *connections) {
        if (connection == nullptr) {
            continue;
        }
        CConnectionPointBase* end = endOf(connection);
        if (seen.insert(end).second) {
            ends->push_back(end);
        }
    }
    return ends;
}

int distanceTo(const CConnectionPointBase* point, const CConnectionPointBase* reference)
{
    return geometry::distance(point->getLocation(), reference->getLocation());
}

// Sorts the points stably by their distance to reference, as comes first orders two
// distances; the list keeps its nodes, only their entries move.
template <typename ComesFirst>
void sortByDistance(PointList& points, const CConnectionPointBase* reference,
                    ComesFirst comesFirst)
{
    typedef std::pair<int, CConnectionPointBase*> KeyedPoint;
    std::vector<KeyedPoint> keyed;
    keyed.reserve(points.size());
    for (CConnectionPointBase* point : points) {
        keyed.push_back(KeyedPoint(distanceTo(point, reference), point));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&comesFirst](const KeyedPoint& a, const KeyedPoint& b) {
                         return comesFirst(a.first, b.first);
                     });
    std::transform(keyed.begin(), keyed.end(), points.begin(),
                   [](const KeyedPoint& entry) { return entry.second; });
}

// Lets every point of the list accept the visitor, in list order.
void visitAll(const PointListPtr& points, CIConPointSingleVisitor& visitor)
{
    for (CConnectionPointBase* point : *points) {
        point->accept(visitor);
    }
}

}  // namespace

ConnectionListPtr getFirstConnections(PointListPtr points)
{
    static const ConnectionListPtr emptyConnections(new ConnectionList);
    if (points->empty()) {
        return emptyConnections;
    }
    ConnectionListPtr connections(new ConnectionList);
    for (CConnectionPointBase* point : *points) {
        connections->push_back(point->getFirstConnection());
    }
    return connections;
}

ConnectionListPtr getAllConnections(PointListPtr points)
{
    static const ConnectionListPtr emptyConnections(new ConnectionList);
    if (points->empty()) {
        return emptyConnections;
    }
    ConnectionListPtr connections(new ConnectionList);
    for (CConnectionPointBase* point : *points) {
        point->appendConnectionsTo(*connections);
    }
    return connections;
}

PointListPtr getDistinctFirstEnds(ConnectionListPtr connections)
{
    return getDistinctEnds(connections, [](CConnection* c) { return c->getFirst(); });
}

PointListPtr getDistinctSecondEnds(ConnectionListPtr connections)
{
    return getDistinctEnds(connections, [](CConnection* c) { return c->getSecond(); });
}

double getTotalLength(const ConnectionList& connections)
{
    double total = 0.0;
    for (const CConnection* connection : connections) {
        total += geometry::toDouble(geometry::distance(connection->getFirst()->getLocation(),
                                                       connection->getSecond()->getLocation()));
    }
    return total;
}

bool isCloserTo(CConnectionPointBase* a, CConnectionPointBase* b, CConnectionPointBase* reference)
{
    return distanceTo(a, reference) < distanceTo(b, reference);
}

void sortNearestFirst(PointList& points, const CConnectionPointBase* reference)
{
    sortByDistance(points, reference, [](int a, int b) { return a < b; });
}

void sortFarthestFirst(PointList& points, const CConnectionPointBase* reference)
{
    sortByDistance(points, reference, [](int a, int b) { return a > b; });
}

PointListPtr findTwoNearest(PointListPtr points, CConnectionPointBase* reference)
{
    PointListPtr nearestTwo(new PointList);
    if (points->empty()) {
        return nearestTwo;
    }
    PointList::const_iterator entry = points->begin();
    CConnectionPointBase* nearest = *entry;
    int nearestDistance = distanceTo(nearest, reference);
    CConnectionPointBase* runnerUp = *entry;
    int runnerUpDistance = INT_MAX;
    for (++entry; entry != points->end(); ++entry) {
        const int d = distanceTo(*entry, reference);
        if (d < nearestDistance) {
            runnerUp = nearest;
            runnerUpDistance = nearestDistance;
            nearest = *entry;
            nearestDistance = d;
        } else if (d < runnerUpDistance) {
            runnerUp = *entry;
            runnerUpDistance = d;
        }
    }
    nearestTwo->push_back(nearest);
    nearestTwo->push_back(runnerUp);
    return nearestTwo;
}

CConnectionPointBase* findNearestToCenterMass(PointListPtr points)
{
    CNearestToCenterMassConPointFinder finder;
    visitAll(points, finder);
    return finder.findPoint();
}

CConnectionPointBase* findMiddlePoint(PointListPtr points)
{
    CMiddlePointerFinder finder;
    visitAll(points, finder);
    return finder.findPoint();
}

bool isAllComplex(PointListPtr points)
{
    CComplexPointDetector detector;
    visitAll(points, detector);
    return detector.isComplex();
}

}  // namespace tools
}  // namespace dtwst2
