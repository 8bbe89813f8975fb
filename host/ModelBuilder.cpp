/*
 * Turns a checked model description into library objects through the factory and files each one in
 * its component or in the model. All components are finished before the first connection, because
 * a connection looks up its two ends in the point lists filled along the way. Indices from the
 * description are used unchecked, so they must have been resolved beforehand.
 */
#include "host/ModelBuilder.h"

#include "host/HostSwapChecker.h"

#include <vector>

namespace detwist {

namespace {

using dtwst2::data::CConnectionPointBase;
using dtwst2::factories::IObjectFactory;

CConnectionPointBase* makePoint(const PointDescription& point, IObjectFactory& factory)
{
    const geometry::Point location(point.x, point.y);
    return point.named ? factory.createConnectionPoint(point.name, location, point.netIndex)
                       : factory.createUnnamedConnectionPoint(location);
}

// Files the component's points and pairs in it and keeps its points in file order.
void fillComponent(const ComponentDescription& description, BuiltComponent& built,
                   IObjectFactory& factory)
{
    // Net names go in first and in file order, since points and pairs refer to a net by its index
    // in the component's table.
    for (const std::string& net : description.nets) {
        built.component->addNetName(net);
    }
    for (const PointDescription& point : description.points) {
        built.points.push_back(makePoint(point, factory));
        built.component->addConnectionPoint(built.points.back());
    }
    // A pair is made from two points that already exist. Pairs get a list of their own so that
    // built.points matches description.points index by index, which the connections rely on.
    for (const PairDescription& pair : description.pairs) {
        built.pairs.push_back(factory.createPairConnectionPoint(
            built.points[pair.first], built.points[pair.second], pair.netIndex));
        built.component->addConnectionPoint(built.pairs.back());
    }
}

}  // namespace

BuiltModel buildModel(const ModelDescription& model, IObjectFactory& factory, HostEvents& events)
{
    BuiltModel built;
    built.model = factory.createDataModel(model.name);
    for (const ComponentDescription& description : model.components) {
        // The checker keeps a reference to events, so events must outlive the checker.
        boost::shared_ptr<dtwst2::clientCommunication::ISwapChecker> checker(
            new HostSwapChecker(description.name, description.checker, events));
        built.components.emplace_back();
        built.components.back().component = factory.createComponent(description.name, checker);
        fillComponent(description, built.components.back(), factory);
        built.model->addComponent(built.components.back().component);
    }
    for (const ConnectionDescription& connection : model.connections) {
        built.connections.push_back(factory.createConnection(
            built.components[connection.first.component].points[connection.first.point],
            built.components[connection.second.component].points[connection.second.point]));
        built.model->addConnection(built.connections.back());
    }
    return built;
}

}  // namespace detwist
