/*
 * Finds the points outside a group that share a far pin with it, from tables built once in the
 * constructor. Points are numbered through the whole model, and the wires of all points lie in one
 * array, cut by wireStart_ into a slice per point and sorted by component within each slice. A
 * question widens the selection to whole pairs, collects the group's wires, and looks back from
 * their far pins for points outside the group. The queries change none of the tables; the model's
 * vectors are held by reference and must outlive the object unchanged.
 */
#include "host/GroupReach.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace detwist {

namespace {

typedef std::pair<std::size_t, std::size_t> PointKey;

// Gives an end an order for sets and maps: by component, then by point index.
PointKey keyOf(const ConnectionEnd& end)
{
    return PointKey(end.component, end.point);
}

}  // namespace

GroupReach::GroupReach(const std::vector<ComponentDescription>& components,
                       const std::vector<ConnectionDescription>& connections)
    : components_(components), connections_(connections)
{
    std::size_t pointCount = 0;
    for (const ComponentDescription& component : components) {
        // A running total: components with 3 and 2 points get the first numbers 0 and 3, so point
        // 1 of the second is number 4. It has to be complete before numberOf is used below.
        firstNumber_.push_back(pointCount);
        pointCount += component.points.size();
    }
    pairOf_.assign(pointCount, none);
    for (std::size_t index = 0; index < components.size(); ++index) {
        const std::vector<PairDescription>& pairs = components[index].pairs;
        for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
            pairOf_[numberOf(ConnectionEnd{index, pairs[pair].first})] = pair;
            pairOf_[numberOf(ConnectionEnd{index, pairs[pair].second})] = pair;
        }
    }

    // The wires go to their points in file order, so that each point's first wire is its first
    // connection and a stable sort keeps the file order among the wires to one component.
    firstConnection_.assign(pointCount, none);
    std::vector<std::size_t> counts(pointCount, 0);
    for (const ConnectionDescription& connection : connections) {
        ++counts[numberOf(connection.first)];
        ++counts[numberOf(connection.second)];
    }
    // Running sums of the counts: 2, 0, 1 give the starts 0, 2, 2, 3, where the empty slice of
    // point 1 begins and ends at 2.
    wireStart_.assign(pointCount + 1, 0);
    for (std::size_t number = 0; number < pointCount; ++number) {
        wireStart_[number + 1] = wireStart_[number] + counts[number];
    }
    // Write positions that move on as the slices fill, while wireStart_ keeps their beginnings.
    std::vector<std::size_t> next(wireStart_.begin(), wireStart_.end() - 1);
    wires_.resize(wireStart_.back());
    for (std::size_t index = 0; index < connections.size(); ++index) {
        const ConnectionDescription& connection = connections[index];
        for (const bool isFirstEnd : {true, false}) {
            const std::size_t number = numberOf(isFirstEnd ? connection.first : connection.second);
            wires_[next[number]++] =
                Wire{index, isFirstEnd ? connection.second : connection.first, isFirstEnd};
            if (firstConnection_[number] == none) {
                firstConnection_[number] = index;
            }
        }
    }
    for (std::size_t number = 0; number < pointCount; ++number) {
        // wiresTo leaps through a slice by binary search, which works only while it is sorted by
        // component.
        std::stable_sort(wires_.begin() + static_cast<std::ptrdiff_t>(wireStart_[number]),
                         wires_.begin() + static_cast<std::ptrdiff_t>(wireStart_[number + 1]),
                         [](const Wire& a, const Wire& b) {
                             return a.otherEnd.component < b.otherEnd.component;
                         });
    }
}

std::optional<std::size_t> GroupReach::firstConnectionAsSecondEnd(const ConnectionEnd& point) const
{
    const std::size_t first = firstConnection_[numberOf(point)];
    if (first == none || keyOf(connections_[first].second) != keyOf(point)) {
        return std::nullopt;
    }
    return first;
}

std::vector<SharedFarPin> GroupReach::sharedFarPins(std::size_t component,
                                                    const std::vector<std::size_t>& selected,
                                                    bool isDiffOnly) const
{
    const std::vector<std::size_t> points = groupPoints(component, selected);
    const std::set<std::size_t> inGroup(points.begin(), points.end());
    const auto isGroupPoint = [&](const ConnectionEnd& end) {
        return end.component == component && inGroup.count(end.point) > 0;
    };

    // The far pins, each once, with the first wire that leads to one; and the components that
    // the first ends lie on, which those of connections the wrong way round add to.
    std::vector<std::pair<std::size_t, Wire> > farPins;
    std::set<PointKey> seenFarPins;
    std::set<std::size_t> firstEndComponents = {component};
    for (const auto& [point, wire] : groupWires(component, points, isDiffOnly)) {
        // A wire whose group point is the second end gives no far pin; it only widens the
        // components searched below.
        if (!wire.isFirstEnd) {
            firstEndComponents.insert(wire.otherEnd.component);
        } else if (!isGroupPoint(wire.otherEnd) &&
                   seenFarPins.insert(keyOf(wire.otherEnd)).second) {
            farPins.emplace_back(point, wire);
        }
    }

    std::map<PointKey, SharedFarPin> found;
    for (const auto& [point, wire] : farPins) {
        // The pin's wires come by component, each component's in file order.
        std::map<std::size_t, std::size_t> firstToComponent;
        for (const Wire& outside : wiresTo(wire.otherEnd, firstEndComponents)) {
            // emplace leaves an earlier entry alone, so this is the pin's first connection to that
            // component. It runs before group points are skipped because their wires count too:
            // with A1-J1.1 as connection 0, A3-J1.1 as connection 1 and A1 selected, A3 gets 0
            // here and is not reached; with the two in the other order it is.
            const std::size_t reaching =
                firstToComponent.emplace(outside.otherEnd.component, outside.connection)
                    .first->second;
            if (isGroupPoint(outside.otherEnd)) {
                continue;
            }
            const SharedFarPin shared{outside.otherEnd, outside.connection, wire.otherEnd,
                                      ConnectionEnd{component, point}, wire.connection, reaching};
            const auto [entry, isNew] = found.emplace(keyOf(outside.otherEnd), shared);
            // The entry found first stays, unless it is not reached and this one is.
            if (!isNew && !entry->second.isReached() && shared.isReached()) {
                entry->second = shared;
            }
        }
    }
    std::vector<SharedFarPin> result;
    // The map's order makes the result run by component, then by point index, whichever pins led
    // there.
    for (const auto& entry : found) {
        result.push_back(entry.second);
    }
    return result;
}

std::size_t GroupReach::numberOf(const ConnectionEnd& point) const
{
    return firstNumber_[point.component] + point.point;
}

std::pair<GroupReach::WireIterator, GroupReach::WireIterator> GroupReach::wiresAt(
    const ConnectionEnd& point) const
{
    const std::size_t number = numberOf(point);
    return {wires_.begin() + static_cast<std::ptrdiff_t>(wireStart_[number]),
            wires_.begin() + static_cast<std::ptrdiff_t>(wireStart_[number + 1])};
}

// Walks the sorted wires and the sorted components together. For wires to components 1, 1, 4, 7
// and the set 4, 9 it leaps over both 1s, takes 4, moves on to 9 in the set, then leaps past 7 to
// the end. Each branch advances one of the two, so the loop ends.
std::vector<GroupReach::Wire> GroupReach::wiresTo(const ConnectionEnd& point,
                                                  const std::set<std::size_t>& components) const
{
    std::vector<Wire> matching;
    auto [wire, end] = wiresAt(point);
    auto component = components.begin();
    while (wire != end && component != components.end()) {
        const std::size_t wireComponent = wire->otherEnd.component;
        if (wireComponent == *component) {
            matching.push_back(*wire++);
        } else if (wireComponent < *component) {
            wire = std::partition_point(wire, end, [&component](const Wire& skipped) {
                return skipped.otherEnd.component < *component;
            });
        } else {
            component = components.lower_bound(wireComponent);
        }
    }
    return matching;
}

std::vector<std::size_t> GroupReach::groupPoints(std::size_t component,
                                                 const std::vector<std::size_t>& selected) const
{
    std::vector<std::size_t> points;
    std::set<std::size_t> taken;
    for (const std::size_t point : selected) {
        const std::size_t pair = pairOf_[numberOf(ConnectionEnd{component, point})];
        if (pair == none) {
            if (taken.insert(point).second) {
                points.push_back(point);
            }
            continue;
        }
        const PairDescription& members = components_[component].pairs[pair];
        // Both members go in where either is first selected, the pair's first member ahead: the
        // pair 2, 5 with 5, 1, 2 selected gives 2, 5, 1.
        for (const std::size_t member : {members.first, members.second}) {
            if (taken.insert(member).second) {
                points.push_back(member);
            }
        }
    }
    return points;
}

std::vector<std::pair<std::size_t, GroupReach::Wire> > GroupReach::groupWires(
    std::size_t component, const std::vector<std::size_t>& points, bool isDiffOnly) const
{
    std::vector<std::pair<std::size_t, Wire> > wires;
    for (const std::size_t point : points) {
        const ConnectionEnd end{component, point};
        const auto [begin, finish] = wiresAt(end);
        if (!isDiffOnly) {
            for (WireIterator wire = begin; wire != finish; ++wire) {
                wires.emplace_back(point, *wire);
            }
            continue;
        }
        // A pair moves as one, by the first connection of its first member.
        const std::size_t pair = pairOf_[numberOf(end)];
        const std::size_t first = firstConnection_[numberOf(end)];
        if ((pair != none && components_[component].pairs[pair].first != point) || first == none) {
            continue;
        }
        // The first connection need not stand at the front of a slice sorted by component. The
        // search does find it, since firstConnection_ was set from a wire of this same slice, so
        // the iterator can be dereferenced.
        const WireIterator wire = std::find_if(begin, finish, [first](const Wire& candidate) {
            return candidate.connection == first;
        });
        wires.emplace_back(point, *wire);
    }
    return wires;
}

}  // namespace detwist
