#ifndef HOST_NETMOVES_H
#define HOST_NETMOVES_H

#include "host/ModelState.h"

#include <string>
#include <vector>

namespace detwist {

// A net that ends on other points than it began on: the points it left and the points it
// reached, in file order. Of a net held by several points only those that changed are named.
struct NetMove {
    std::string net;
    std::vector<std::string> left;
    std::vector<std::string> reached;
};

// The moves of a component's nets from one reading to a later one of the same points, in the
// order of the first point that changed. A point holds its own net and its pair's; the empty
// name (no net) is no move.
std::vector<NetMove> netMoves(const ComponentState& before, const ComponentState& after);

// The keys of the points that hold no net in either reading, by themselves or through a pair,
// but whose connections changed, in file order.
std::vector<std::string> rewiredPoints(const ComponentState& before, const ComponentState& after);

}  // namespace detwist

#endif
