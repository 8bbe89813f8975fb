#ifndef HOST_GROUPREACH_H
#define HOST_GROUPREACH_H

#include "host/ModelDescription.h"

#include <cstddef>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace detwist {

// A point outside a group that shares a far pin with a point of the group.
struct SharedFarPin {
    ConnectionEnd outsidePoint;
    // The connection between the far pin and the outside point.
    std::size_t outsideConnection = 0;
    ConnectionEnd farPin;
    ConnectionEnd groupPoint;
    // The connection from the group's point, its first end, to the far pin.
    std::size_t groupConnection = 0;
    // The first of the far pin's connections to the outside point's component: the point the
    // search reaches through the pin is the one it joins, the outside point when it is
    // outsideConnection.
    std::size_t reachingConnection = 0;

    bool isReached() const { return reachingConnection == outsideConnection; }
};

// What the engine's search reaches from a group of points. It works on the group's
// connections: with isDiffOnly the first connection of each point (of a pair, of its first
// member), else every connection of every point. It moves their first ends, and it exchanges a
// first end with a point wired to one of their second ends, the far pins: of a pin's
// connections to the first end's component, the first. Made once for a model, from then on
// each question costs about what the group's connections and its answer hold.
class GroupReach {
public:
    // Both stay where they are for the life of the reach.
    GroupReach(const std::vector<ComponentDescription>& components,
               const std::vector<ConnectionDescription>& connections);

    // The first connection of the point when the point is its second end: [[J1, 2], [U1, A1]]
    // as the first connection of A1. Nothing when the point is its first end or has none.
    std::optional<std::size_t> firstConnectionAsSecondEnd(const ConnectionEnd& point) const;

    // Each point outside the group of the selected points of the component that shares a far
    // pin with a point of the group, once, in file order, through a pin that reaches it where
    // one does. A selected member of a pair brings
    // in both members, as the engine selects them. Only far pins that lie outside the group
    // count, of connections whose first end is a point of the group: A1-J1.1 and A3-J1.1 with
    // A1 selected give A3 through J1.1.
    std::vector<SharedFarPin> sharedFarPins(std::size_t component,
                                            const std::vector<std::size_t>& selected,
                                            bool isDiffOnly) const;

private:
    // A connection seen from one of its ends.
    struct Wire {
        std::size_t connection;
        ConnectionEnd otherEnd;
        bool isFirstEnd;
    };
    typedef std::vector<Wire>::const_iterator WireIterator;

    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    std::size_t numberOf(const ConnectionEnd& point) const;
    // The wires at the point, by the component of their other end, then in file order.
    std::pair<WireIterator, WireIterator> wiresAt(const ConnectionEnd& point) const;
    // Those of them whose other end lies on one of the components. It leaps over the wires and
    // the components that cannot match, so that neither many wires nor many components cost
    // much when few of them match.
    std::vector<Wire> wiresTo(const ConnectionEnd& point,
                              const std::set<std::size_t>& components) const;
    // The points of the group: the selected points, each pair with both members.
    std::vector<std::size_t> groupPoints(std::size_t component,
                                         const std::vector<std::size_t>& selected) const;
    // The group's connections as the engine takes them, each seen from its point of the group.
    std::vector<std::pair<std::size_t, Wire> > groupWires(
        std::size_t component, const std::vector<std::size_t>& points, bool isDiffOnly) const;

    const std::vector<ComponentDescription>& components_;
    const std::vector<ConnectionDescription>& connections_;
    // Every point of the model has a number: its component's first number plus its index.
    std::vector<std::size_t> firstNumber_;
    // By point number: where its wires begin in wires_ (one more entry for the end), its first
    // connection (none without one) and the index of its pair (none outside a pair).
    std::vector<std::size_t> wireStart_;
    std::vector<std::size_t> firstConnection_;
    std::vector<std::size_t> pairOf_;
    std::vector<Wire> wires_;
};

}  // namespace detwist

#endif
