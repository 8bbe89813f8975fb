/*
 * Compares two readings of a component, point by point at equal indices. Both functions rest on
 * the set of nets a point holds: netMoves takes the difference of the two sets at each point and
 * gathers it per net, while rewiredPoints looks at points where both sets are empty. Nothing is
 * kept between calls.
 */
#include "host/NetMoves.h"

#include <algorithm>
#include <map>

namespace detwist {

namespace {

// The nets a point holds: its own and its pair's, each once.
std::vector<std::string> netsHeld(const PointState& point)
{
    std::vector<std::string> nets;
    for (const std::string* net : {&point.net, &point.pairNet}) {
        if (!net->empty() && std::find(nets.begin(), nets.end(), *net) == nets.end()) {
            nets.push_back(*net);
        }
    }
    return nets;
}

bool holds(const std::vector<std::string>& nets, const std::string& net)
{
    return std::find(nets.begin(), nets.end(), net) != nets.end();
}

// The entry of net in moves, made when it is the first change of that net.
NetMove& moveOf(const std::string& net, std::vector<NetMove>& moves,
                std::map<std::string, std::size_t>& indices)
{
    // The size is taken before the append, so a new net gets the index of the entry pushed next.
    // The returned reference holds until the next append, so callers use it at once.
    const auto entry = indices.emplace(net, moves.size());
    if (entry.second) {
        moves.push_back(NetMove{net, {}, {}});
    }
    return moves[entry.first->second];
}

}  // namespace

std::vector<NetMove> netMoves(const ComponentState& before, const ComponentState& after)
{
    std::vector<NetMove> moves;
    std::map<std::string, std::size_t> indices;
    // Only the earlier reading bounds the loop: the later one must have at least as many points,
    // in the same order.
    for (std::size_t index = 0; index < before.points.size(); ++index) {
        const std::vector<std::string> earlier = netsHeld(before.points[index]);
        const std::vector<std::string> later = netsHeld(after.points[index]);
        const std::string& point = before.points[index].point;
        // If A1 goes from D0 to D1 and A2 from D1 to D0, A1 opens both entries and A2 completes
        // them: D0 left A1 and reached A2, D1 left A2 and reached A1.
        for (const std::string& net : earlier) {
            if (!holds(later, net)) {
                moveOf(net, moves, indices).left.push_back(point);
            }
        }
        for (const std::string& net : later) {
            if (!holds(earlier, net)) {
                moveOf(net, moves, indices).reached.push_back(point);
            }
        }
    }
    return moves;
}

std::vector<std::string> rewiredPoints(const ComponentState& before, const ComponentState& after)
{
    std::vector<std::string> points;
    for (std::size_t index = 0; index < before.points.size(); ++index) {
        const PointState& earlier = before.points[index];
        const PointState& later = after.points[index];
        if (netsHeld(earlier).empty() && netsHeld(later).empty() &&
            earlier.connections != later.connections) {
            points.push_back(earlier.point);
        }
    }
    return points;
}

}  // namespace detwist
