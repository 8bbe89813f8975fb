#include "swapengine/tools/pointListTools.h"

#include "geometry/Point.h"
#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPointBase.h"
#include "swapengine/tools/CComplexPointDetector.h"
#include "swapengine/tools/CMiddlePointerFinder.h"
#include "swapengine/tools/CNearestToCenterMassConPointFinder.h"

#include <algorithm>
#include <cstdint>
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

typedef std::pair<std::uint32_t, CConnectionPointBase*> KeyedPoint;

// A stable sort by key, smallest first, in linear time: one counting pass for each byte in
// which the keys differ, lowest byte first. Short lists go faster by comparisons.
void sortByKey(std::vector<KeyedPoint>& keyed)
{
    if (keyed.size() < 64) {
        std::stable_sort(keyed.begin(), keyed.end(), [](const KeyedPoint& a, const KeyedPoint& b) {
            return a.first < b.first;
        });
        return;
    }
    std::uint32_t differing = 0;
    for (const KeyedPoint& entry : keyed) {
        differing |= entry.first ^ keyed.front().first;
    }
    std::vector<KeyedPoint> sorted(keyed.size());
    for (int shift = 0; shift < 32; shift += 8) {
        if (((differing >> shift) & 0xffu) == 0) {
            continue;
        }
        std::size_t starts[257] = {};
        for (const KeyedPoint& entry : keyed) {
            ++starts[((entry.first >> shift) & 0xffu) + 1];
        }
        for (std::size_t byte = 1; byte < 257; ++byte) {
            starts[byte] += starts[byte - 1];
        }
        for (const KeyedPoint& entry : keyed) {
            sorted[starts[(entry.first >> shift) & 0xffu]++] = entry;
        }
        keyed.swap(sorted);
    }
}

// Sorts the points stably by the key that keyOf makes of their distance to reference,
// smallest first; the list keeps its nodes, only their entries move.
template <typename KeyOf>
void sortByDistance(PointList& points, const CConnectionPointBase* reference, KeyOf keyOf)
{
    std::vector<KeyedPoint> keyed;
    keyed.reserve(points.size());
    for (CConnectionPointBase* point : points) {
        keyed.push_back(KeyedPoint(keyOf(distanceTo(point, reference)), point));
    }
    sortByKey(keyed);
    std::transform(keyed.begin(), keyed.end(), points.begin(),
                   [](const KeyedPoint& entry) { return entry.second; });
}

// [nearest, runner-up] among the entries that keeps answers true for, the earlier entry
// winning ties; a new empty list when it keeps none.
template <typename Keeps>
PointListPtr findTwoNearestKept(const PointListPtr& points, CConnectionPointBase* reference,
                                Keeps keeps)
{
    // Each is null until an entry takes its place, whatever that entry's distance: distances
    // saturate, and a point as far as the largest distance is still another entry.
    CConnectionPointBase* nearest = nullptr;
    int nearestDistance = 0;
    CConnectionPointBase* runnerUp = nullptr;
    int runnerUpDistance = 0;
    for (CConnectionPointBase* point : *points) {
        if (!keeps(point)) {
            continue;
        }
        const int d = distanceTo(point, reference);
        if (nearest == nullptr || d < nearestDistance) {
            runnerUp = nearest;
            runnerUpDistance = nearestDistance;
            nearest = point;
            nearestDistance = d;
        } else if (runnerUp == nullptr || d < runnerUpDistance) {
            runnerUp = point;
            runnerUpDistance = d;
        }
    }
    PointListPtr nearestTwo(new PointList);
    if (nearest != nullptr) {
        nearestTwo->push_back(nearest);
        nearestTwo->push_back(runnerUp != nullptr ? runnerUp : nearest);
    }
    return nearestTwo;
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

bool isCloserTo(CConnectionPointBase* a, CConnectionPointBase* b, CConnectionPointBase* reference)
{
    return distanceTo(a, reference) < distanceTo(b, reference);
}

void sortNearestFirst(PointList& points, const CConnectionPointBase* reference)
{
    // Distances are never negative.
    sortByDistance(points, reference, [](int d) { return static_cast<std::uint32_t>(d); });
}

void sortFarthestFirst(PointList& points, const CConnectionPointBase* reference)
{
    // The complement orders larger distances first.
    sortByDistance(points, reference, [](int d) { return ~static_cast<std::uint32_t>(d); });
}

PointListPtr findTwoNearest(PointListPtr points, CConnectionPointBase* reference)
{
    return findTwoNearestKept(points, reference, [](const CConnectionPointBase*) { return true; });
}

PointListPtr findTwoNearestOnComponent(PointListPtr points, CConnectionPointBase* reference,
                                       const data::IComponent* component)
{
    return findTwoNearestKept(points, reference, [component](const CConnectionPointBase* point) {
        return point->getComponent() == component;
    });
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
