#include "host/ModelState.h"

#include "swapengine/interfaces/IComponent.h"
#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPointBase.h"
#include "swapengine/model/CPairConnectionPoint.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace detwist {

namespace {

using dtwst2::data::CConnection;
using dtwst2::data::CConnectionPointBase;
using dtwst2::data::IComponent;

// A simple point hands over the one record of its own data, net index included.
int netIndexOf(const CConnectionPointBase& point)
{
    const dtwst2::data::PointDataListPtr records(new dtwst2::data::PointDataList);
    point.collectPointData(records);
    return records->empty() ? -1 : records->front()->netIndex;
}

// The name of the net the pair holds of its own, in the table of the component it is filed in;
// empty outside every pair.
std::string pairNetOf(const CConnectionPointBase& point)
{
    const dtwst2::data::CPairConnectionPoint* pair = point.getPair();
    return pair == nullptr ? std::string() : pair->getComponent()->getNetName(pair->getNetIndex());
}

std::vector<const CConnection*> connectionsOf(const CConnectionPointBase& point)
{
    const dtwst2::data::ConnectionListPtr connections = point.getConnections();
    std::vector<const CConnection*> result(connections->begin(), connections->end());
    std::sort(result.begin(), result.end());
    return result;
}

ComponentState readComponent(const ComponentDescription& description,
                             const BuiltComponent& built)
{
    const IComponent& component = *built.component;
    ComponentState state{description.name, {}};
    for (std::size_t point = 0; point < description.points.size(); ++point) {
        const CConnectionPointBase& builtPoint = *built.points[point];
        state.points.push_back(PointState{description.points[point].key,
                                          component.getNetName(netIndexOf(builtPoint)),
                                          pairNetOf(builtPoint), connectionsOf(builtPoint)});
    }
    return state;
}

// Longer than 2147483647 units, the greatest length the library counts: a coordinate
// difference beyond it is, and below it the squares add up within 64 bits.
bool isOverlong(const CConnection& connection)
{
    const geometry::Point first = connection.getFirst()->getLocation();
    const geometry::Point second = connection.getSecond()->getLocation();
    const std::uint64_t greatest = std::numeric_limits<int>::max();
    const std::uint64_t dx = std::llabs(std::int64_t(second.x()) - first.x());
    const std::uint64_t dy = std::llabs(std::int64_t(second.y()) - first.y());
    return dx > greatest || dy > greatest || dx * dx + dy * dy > greatest * greatest;
}

}  // namespace

ModelState readState(const ModelDescription& description, const BuiltModel& built)
{
    ModelState state;
    for (std::size_t index = 0; index < description.components.size(); ++index) {
        state.components.push_back(
            readComponent(description.components[index], built.components[index]));
    }
    state.hasOverlongConnection = std::any_of(
        built.connections.begin(), built.connections.end(),
        [](const CConnection* connection) { return isOverlong(*connection); });
    return state;
}

}  // namespace detwist
