/*
 * Reassigns connections to pins group by group, turning each group into a cost matrix for
 * solveAssignment and writing the result back into the model. For each group, unitsOf sorts the
 * pins into singles and pairs, and a CGroupAssigner moves the connections of each kind among units
 * of that kind. Only the first end of a connection ever moves; costs are measured to its second
 * end, which stays put. A group whose component holds no first ends therefore changes nothing.
 */
#include "bench/optimalModel.h"

#include "bench/linearAssignment.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace dtwst2 {
namespace bench {
namespace {

// An unpaired pin or a pair: its members' point indices within the component.
typedef std::vector<std::size_t> Unit;

// Kept apart so that all units given to one assign call have the same number of members: one in
// singles, two in pairs. The assigner matches members by position and relies on this.
struct SGroupUnits {
    std::vector<Unit> singles;
    std::vector<Unit> pairs;
};

// The group's unpaired pins and its pairs, in the order of their names; a pair belongs to the
// group when both its members do, or when any does in a group of pairs only.
SGroupUnits unitsOf(const SGeneratedComponent& component, const SGeneratedGroup& group)
{
    std::map<std::string, std::size_t> indexOfName;
    for (std::size_t point = 0; point < component.points.size(); ++point) {
        indexOfName[component.points[point].name] = point;
    }
    std::map<std::string, const SGeneratedPair*> pairOfMember;
    for (const SGeneratedPair& pair : component.pairs) {
        pairOfMember[pair.first] = &pair;
        pairOfMember[pair.second] = &pair;
    }
    // A set, so a name listed twice in the group gives one unit, and the order of units does not
    // depend on the order of the list.
    const std::set<std::string> names(group.pointNames.begin(), group.pointNames.end());
    SGroupUnits units;
    std::set<const SGeneratedPair*> taken;
    for (const std::string& name : names) {
        if (indexOfName.count(name) == 0) {
            continue;
        }
        const std::map<std::string, const SGeneratedPair*>::const_iterator pair =
            pairOfMember.find(name);
        if (pair == pairOfMember.end()) {
            units.singles.push_back(Unit{indexOfName[name]});
            continue;
        }
        const SGeneratedPair& members = *pair->second;
        // In a group that is not of pairs only, a pin whose partner is outside the group lands in
        // neither list, so its connections stay where they are and no others move onto it.
        const bool whole = names.count(members.first) != 0 && names.count(members.second) != 0;
        // A pair is met once for each member named in the group; the insert lets only the first
        // through. It is tried last, so only pairs that belong are recorded.
        if ((group.isDiffOnly || whole) && taken.insert(&members).second) {
            units.pairs.push_back(Unit{indexOfName[members.first], indexOfName[members.second]});
        }
    }
    return units;
}

class CGroupAssigner {
public:
    // Indexes the connections by their first point as they stand now. The index is not updated by
    // assign, so it describes the model before the moves.
    CGroupAssigner(SGeneratedModel& model, std::size_t component)
        : model_(model), component_(component)
    {
        for (std::size_t index = 0; index < model.connections.size(); ++index) {
            const SPointReference& first = model.connections[index].first;
            if (first.component == component) {
                leaving_[first.point].push_back(index);
            }
        }
    }

    // Moves the connections of the units onto the units that make them shortest.
    void assign(const std::vector<Unit>& units)
    {
        // The units that carry a connection, on either member for a pair. They are the rows and
        // all units the columns, so there are never more rows than columns, as solveAssignment
        // requires.
        std::vector<const Unit*> loads;
        for (const Unit& unit : units) {
            if (std::any_of(unit.begin(), unit.end(),
                            [this](std::size_t member) { return leaving_.count(member) != 0; })) {
                loads.push_back(&unit);
            }
        }
        if (loads.empty()) {
            return;
        }
        const SAssignment assignment = solveAssignment(costsOf(loads, units));
        std::vector<std::pair<std::size_t, std::size_t> > moves;
        for (std::size_t row = 0; row < loads.size(); ++row) {
            const Unit& target = units[assignment.columnOfRow[row]];
            for (std::size_t member = 0; member < target.size(); ++member) {
                // All connections on a point move together, and member order is kept: if the pair
                // {3, 4} is given the unit {7, 8}, those on 3 go to 7 and those on 4 to 8.
                for (std::size_t index : connectionsOf((*loads[row])[member])) {
                    moves.push_back(std::make_pair(index, target[member]));
                }
            }
        }
        for (const std::pair<std::size_t, std::size_t>& move : moves) {
            model_.connections[move.first].first.point = move.second;
        }
    }

private:
    // The summed rounded lengths of each load's connections, member by member, from each unit.
    SCostMatrix costsOf(const std::vector<const Unit*>& loads, const std::vector<Unit>& units) const
    {
        // Filled load by load, each across all units, which is the row-by-row layout the solver
        // reads. A load with connections of lengths 5 and 7 from a unit costs 12 there; a member
        // without connections adds nothing.
        SCostMatrix matrix{loads.size(), units.size(), {}};
        matrix.costs.reserve(loads.size() * units.size());
        for (const Unit* load : loads) {
            for (const Unit& unit : units) {
                std::int64_t cost = 0;
                for (std::size_t member = 0; member < unit.size(); ++member) {
                    const geometry::Point& pin = pointAt(component_, unit[member]);
                    for (std::size_t index : connectionsOf((*load)[member])) {
                        const SPointReference& far = model_.connections[index].second;
                        cost += geometry::distance(pointAt(far.component, far.point), pin);
                    }
                }
                matrix.costs.push_back(cost);
            }
        }
        return matrix;
    }

    const std::vector<std::size_t>& connectionsOf(std::size_t point) const
    {
        // Static because it is returned by reference and must outlive the call.
        static const std::vector<std::size_t> none;
        const std::map<std::size_t, std::vector<std::size_t> >::const_iterator found =
            leaving_.find(point);
        return found == leaving_.end() ? none : found->second;
    }

    const geometry::Point& pointAt(std::size_t component, std::size_t point) const
    {
        return model_.components[component].points[point].location;
    }

    SGeneratedModel& model_;
    std::size_t component_;
    // The connections whose first end is on each point of the component.
    std::map<std::size_t, std::vector<std::size_t> > leaving_;
};

// The index of the component of that name; the model's size for none.
std::size_t componentNamed(const SGeneratedModel& model, const std::string& name)
{
    for (std::size_t component = 0; component < model.components.size(); ++component) {
        if (model.components[component].name == name) {
            return component;
        }
    }
    return model.components.size();
}

}  // namespace

SGeneratedModel optimalModel(SGeneratedModel model)
{
    // Pointers are sorted instead of the groups, so the returned model keeps its groups in their
    // given order. They stay valid because only connections are changed below.
    std::vector<const SGeneratedGroup*> groups;
    for (const SGeneratedGroup& group : model.groups) {
        groups.push_back(&group);
    }
    // Stable, so groups of one component keep their order; this matters when they share pins,
    // since a later group starts from what an earlier one moved.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const SGeneratedGroup* a, const SGeneratedGroup* b) {
                         return a->component < b->component;
                     });
    for (const SGeneratedGroup* group : groups) {
        const std::size_t component = componentNamed(model, group->component);
        // A group that names no component of the model is passed over.
        if (component == model.components.size()) {
            continue;
        }
        const SGroupUnits units = unitsOf(model.components[component], *group);
        // Each call builds a new assigner, so its index reflects the moves made before it. Within
        // a group the two calls touch different points, as a pin that is in a pair is never a
        // single.
        CGroupAssigner(model, component).assign(units.singles);
        CGroupAssigner(model, component).assign(units.pairs);
    }
    return model;
}

}  // namespace bench
}  // namespace dtwst2
