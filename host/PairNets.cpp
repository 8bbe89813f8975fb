/*
 * Keeps a net index per pair and trades two of them at each strict pair exchange. The constructor
 * copies the indices from the description, follow ties them to the library's pair objects,
 * stepMade updates them and netIndexOf reads them. Until follow has run no pair is known:
 * netIndexOf answers -1 and a strict exchange counts as lost.
 */
#include "host/PairNets.h"

#include "host/ModelBuilder.h"
#include "host/StepText.h"
#include "swapengine/model/CConnectionPointBase.h"

#include <utility>

namespace detwist {

PairNets::PairNets(const ModelDescription& model)
{
    for (const ComponentDescription& component : model.components) {
        // A component without pairs gets an entry too, so that the indices here match those of the
        // model's components.
        components_.emplace_back();
        for (const PairDescription& pair : component.pairs) {
            components_.back().firstMembers.push_back(pair.first);
            components_.back().netIndices.push_back(pair.netIndex);
        }
    }
}

void PairNets::follow(const BuiltModel& built)
{
    for (std::size_t index = 0; index < built.components.size(); ++index) {
        const std::vector<dtwst2::data::CConnectionPointBase*>& points =
            built.components[index].points;
        ComponentPairs& pairs = components_[index];
        // Only a member of a pair leads to one.
        if (pairs.firstMembers.empty()) {
            continue;
        }
        // The map keeps bare pointers that pairOfPoint later dereferences, so the built points
        // must outlive their use here. Of points with equal names the last one stays.
        for (const dtwst2::data::CConnectionPointBase* point : points) {
            if (!point->getName().empty()) {
                pairs.pointByName[point->getName()] = point;
            }
        }
        // A pair is known by what its members answer: the library's own pair object.
        for (std::size_t pair = 0; pair < pairs.firstMembers.size(); ++pair) {
            // firstMembers describes the model as built, so this must run before an exchange gives
            // a pair other members.
            pairs.indexOfPair[points[pairs.firstMembers[pair]]->getPair()] = pair;
        }
    }
}

const std::size_t* PairNets::pairOfPoint(const ComponentPairs& pairs,
                                         const std::string& name) const
{
    const auto point = pairs.pointByName.find(name);
    if (point == pairs.pointByName.end()) {
        return nullptr;
    }
    // The point is asked for its pair at each call, so members that have moved since follow lead
    // to their present pair.
    const auto pair = pairs.indexOfPair.find(point->second->getPair());
    return pair == pairs.indexOfPair.end() ? nullptr : &pair->second;
}

void PairNets::stepMade(std::size_t component, dtwst2::clientCommunication::IStep& step,
                        const std::string& text)
{
    if (!isStepOfKind(text, "CStrictPairSwapStep")) {
        return;
    }
    ComponentPairs& pairs = components_[component];
    std::vector<dtwst2::clientCommunication::NetChange> changes;
    step.getChanges(changes, true);
    const std::size_t* first =
        changes.empty() ? nullptr : pairOfPoint(pairs, changes.front().second.first);
    const std::size_t* second =
        changes.empty() ? nullptr : pairOfPoint(pairs, changes.front().second.second);
    if (first == nullptr || second == nullptr) {
        ++pairs.lostExchanges;
        return;
    }
    // The swap is its own inverse, so applying and undoing need no distinction: indices 4 and 7
    // become 7 and 4, and 4 and 7 again when undone.
    std::swap(pairs.netIndices[*first], pairs.netIndices[*second]);
}

int PairNets::netIndexOf(std::size_t component,
                         const dtwst2::data::CPairConnectionPoint* pair) const
{
    const ComponentPairs& pairs = components_[component];
    const auto found = pairs.indexOfPair.find(pair);
    return found == pairs.indexOfPair.end() ? -1 : pairs.netIndices[found->second];
}

std::size_t PairNets::lostExchanges(std::size_t component) const
{
    return components_[component].lostExchanges;
}

}  // namespace detwist
