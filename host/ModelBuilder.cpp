#include "host/ModelBuilder.h"

#include "host/HostSwapChecker.h"

#include <vector>

namespace detwist {

namespace {

using dtwst2::data::CConnectionPointBase;
using dtwst2::data::IComponent;
using dtwst2::factories::IObjectFactory;

typedef std::vector<CConnectionPointBase*> ComponentPoints;

CConnectionPointBase* makePoint(const PointDescription& point, IObjectFactory& factory)
{
    const geometry::Point location(point.x, point.y);
    return point.named ? factory.createConnectionPoint(point.name, location, point.netIndex)
                       : factory.createUnnamedConnectionPoint(location);
}

// Files the component's points and pairs in it and answers its points in file order.
ComponentPoints fillComponent(const ComponentDescription& description, IComponent& component,
                              IObjectFactory& factory)
{
    for (const std::string& net : description.nets) {
        component.addNetName(net);
    }
    ComponentPoints points;
    for (const PointDescription& point : description.points) {
        points.push_back(makePoint(point, factory));
        component.addConnectionPoint(points.back());
    }
    for (const PairDescription& pair : description.pairs) {
        component.addConnectionPoint(factory.createPairConnectionPoint(
            points[pair.first], points[pair.second], pair.netIndex));
    }
    return points;
}

}  // namespace

boost::shared_ptr<dtwst2::data::IDataModel> buildModel(const ModelDescription& model,
                                                       IObjectFactory& factory,
                                                       HostEvents& events)
{
    boost::shared_ptr<dtwst2::data::IDataModel> dataModel = factory.createDataModel(model.name);
    std::vector<ComponentPoints> points;
    for (const ComponentDescription& description : model.components) {
        boost::shared_ptr<dtwst2::clientCommunication::ISwapChecker> checker(
            new HostSwapChecker(description.name, description.checker, events));
        IComponent* component = factory.createComponent(description.name, checker);
        points.push_back(fillComponent(description, *component, factory));
        dataModel->addComponent(component);
    }
    for (const ConnectionDescription& connection : model.connections) {
        dataModel->addConnection(
            factory.createConnection(points[connection.first.component][connection.first.point],
                                     points[connection.second.component][connection.second.point]));
    }
    return dataModel;
}

}  // namespace detwist
