/*
 * Turns the plain data of a generated model into the engine's own objects. Components are made
 * first, each filled with nets, points and pairs, while a table of point pointers is kept by
 * component and point index. Connections are then resolved through that table, and last the groups
 * are turned into requests.
 */
#include "bench/ModelBuilder.h"

#include "swapengine/model/CComponent.h"
#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"

namespace dtwst2 {
namespace bench {

namespace {

// Files the component's points and pairs; answers its simple points in their order.
std::vector<data::CConnectionPoint*> fileComponent(const SGeneratedComponent& generated,
                                                   data::CComponent& component)
{
    // Nets keep their order, because a netIndex is a place in this list.
    for (const std::string& net : generated.nets) {
        component.addNetName(net);
    }
    std::vector<data::CConnectionPoint*> points;
    for (const SGeneratedPoint& point : generated.points) {
        points.push_back(new data::CConnectionPoint(point.name, point.location, point.netIndex));
        component.addConnectionPoint(points.back());
    }
    // Pairs look up their members by name, so the points must already be filed. They are not added
    // to the returned list, whose indices have to match those of the generated points.
    for (const SGeneratedPair& pair : generated.pairs) {
        component.addConnectionPoint(new data::CPairConnectionPoint(
            component.findConnectionPoint(pair.first), component.findConnectionPoint(pair.second),
            pair.netIndex));
    }
    return points;
}

GroupRequests requestsOf(const SGeneratedModel& generated)
{
    GroupRequests requests;
    for (const SGeneratedGroup& group : generated.groups) {
        SGroupSpec spec;
        spec.pointNames.insert(group.pointNames.begin(), group.pointNames.end());
        spec.isDiffOnly = group.isDiffOnly;
        // Groups of the same component gather under one key, in the order of the model.
        requests[group.component].push_back(spec);
    }
    return requests;
}

}  // namespace

SBuiltModel buildModel(const SGeneratedModel& generated,
                       boost::shared_ptr<clientCommunication::ISwapChecker> checker)
{
    SBuiltModel built;
    built.model.reset(new data::CDataModel(generated.name));
    std::vector<std::vector<data::CConnectionPoint*> > points;
    for (const SGeneratedComponent& component : generated.components) {
        // All components share the one checker.
        data::CComponent* made = new data::CComponent(component.name, checker);
        points.push_back(fileComponent(component, *made));
        built.model->addComponent(made);
    }
    for (const SGeneratedConnection& connection : generated.connections) {
        data::CConnection* made =
            new data::CConnection(points[connection.first.component][connection.first.point],
                                  points[connection.second.component][connection.second.point]);
        built.model->addConnection(made);
        built.connections.push_back(made);
    }
    built.requests = requestsOf(generated);
    return built;
}

}  // namespace bench
}  // namespace dtwst2
