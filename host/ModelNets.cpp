/*
 * Reads the net that each point holds at the moment of the call. It walks the description and the
 * built model side by side, taking names and keys from the first and nets from the second, so both
 * must belong to the same build, where an equal index means the same component or point.
 */
#include "host/ModelNets.h"

#include "swapengine/interfaces/IComponent.h"
#include "swapengine/model/CConnectionPointBase.h"

namespace detwist {

namespace {

// A simple point hands over the one record of its own data, net index included.
std::string netOf(const dtwst2::data::CConnectionPointBase& point,
                  const dtwst2::data::IComponent& component)
{
    const dtwst2::data::PointDataListPtr records(new dtwst2::data::PointDataList);
    point.collectPointData(records);
    // A point that hands over no record counts as having no net; front() must not be called on an
    // empty list.
    return records->empty() ? std::string() : component.getNetName(records->front()->netIndex);
}

}  // namespace

ModelNets readNets(const ModelDescription& description, const BuiltModel& built)
{
    ModelNets nets;
    for (std::size_t index = 0; index < description.components.size(); ++index) {
        const ComponentDescription& component = description.components[index];
        const BuiltComponent& builtComponent = built.components[index];
        nets.push_back(ComponentNets{component.name, {}});
        for (std::size_t point = 0; point < component.points.size(); ++point) {
            nets.back().points.push_back(
                PointNet{component.points[point].key,
                         netOf(*builtComponent.points[point], *builtComponent.component)});
        }
    }
    return nets;
}

}  // namespace detwist
