#include "host/NetMoves.h"

#include <map>

namespace detwist {

namespace {

// The entry of net in moves, made when it is the first change of that net.
NetMove& moveOf(const std::string& net, std::vector<NetMove>& moves,
                std::map<std::string, std::size_t>& indices)
{
    const auto entry = indices.emplace(net, moves.size());
    if (entry.second) {
        moves.push_back(NetMove{net, {}, {}});
    }
    return moves[entry.first->second];
}

}  // namespace

std::vector<NetMove> netMoves(const ComponentNets& before, const ComponentNets& after)
{
    std::vector<NetMove> moves;
    std::map<std::string, std::size_t> indices;
    for (std::size_t index = 0; index < before.points.size(); ++index) {
        const PointNet& earlier = before.points[index];
        const std::string& later = after.points[index].net;
        if (earlier.net == later) {
            continue;
        }
        if (!earlier.net.empty()) {
            moveOf(earlier.net, moves, indices).left.push_back(earlier.point);
        }
        if (!later.empty()) {
            moveOf(later, moves, indices).reached.push_back(earlier.point);
        }
    }
    return moves;
}

}  // namespace detwist
