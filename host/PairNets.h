#ifndef HOST_PAIRNETS_H
#define HOST_PAIRNETS_H

#include "host/ModelDescription.h"
#include "swapengine/interfaces/IStep.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace dtwst2 {
namespace data {
class CConnectionPointBase;
class CPairConnectionPoint;
}  // namespace data
}  // namespace dtwst2

namespace detwist {

struct BuiltModel;

// The nets of the pairs the host made, followed through the exchanges it is told of: the
// library gives a host no reader for a pair's net. Only a strict pair exchange changes them,
// and it trades the nets of its two pairs, applied or undone alike; the first of its net
// changes, read when it is announced, names a member of each. A pair-to-simple exchange gives
// the pair other members and leaves its net, which each point's getPair shows.
class PairNets {
public:
    explicit PairNets(const ModelDescription& model);

    // The objects as built, by which the members that a step names lead to their pairs.
    void follow(const BuiltModel& built);
    // An exchange of the component applied or undone, with its text.
    void stepMade(std::size_t component, dtwst2::clientCommunication::IStep& step,
                  const std::string& text);

    // The index into the component's net table of the pair, -1 for none or for no pair.
    int netIndexOf(std::size_t component, const dtwst2::data::CPairConnectionPoint* pair) const;
    // The strict pair exchanges of the component whose pairs could not be told, since a point
    // they named has no name of its own; from the first, its pairs' nets are unknown.
    std::size_t lostExchanges(std::size_t component) const;

private:
    struct ComponentPairs {
        // Per pair in file order: the index of its first member as the file gives it.
        std::vector<std::size_t> firstMembers;
        std::vector<int> netIndices;
        std::map<const dtwst2::data::CPairConnectionPoint*, std::size_t> indexOfPair;
        // The points by name; the empty name names none.
        std::map<std::string, const dtwst2::data::CConnectionPointBase*> pointByName;
        std::size_t lostExchanges = 0;
    };

    // The index of the pair the point of that name is a member of; none for no such pair.
    const std::size_t* pairOfPoint(const ComponentPairs& pairs, const std::string& name) const;

    std::vector<ComponentPairs> components_;
};

}  // namespace detwist

#endif
