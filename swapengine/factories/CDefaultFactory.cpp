/*
 * Creates the concrete model objects and the FPGA engine behind the abstract factory interface, so
 * callers can build a whole setup without naming the concrete classes. The data model and the
 * engine come back in shared pointers, while components, points and connections are returned as
 * raw pointers. The methods keep no record of what they create.
 */
#include "swapengine/factories/CDefaultFactory.h"

#include "swapengine/engines/DetwistEngineFPGA.h"
#include "swapengine/model/CComponent.h"
#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CDataModel.h"
#include "swapengine/model/CPairConnectionPoint.h"

namespace dtwst2 {
namespace factories {

CDefaultFactory::~CDefaultFactory() {}

boost::shared_ptr<data::IDataModel> CDefaultFactory::createDataModel(const std::string& name)
{
    return boost::shared_ptr<data::IDataModel>(new data::CDataModel(name));
}

data::IComponent* CDefaultFactory::createComponent(
    const std::string& name, boost::shared_ptr<clientCommunication::ISwapChecker> checker)
{
    // The factory holds no pointer to the new object, so whoever receives it has to see to its
    // lifetime; the same goes for the points and connections below.
    return new data::CComponent(name, checker);
}

data::CConnectionPointBase* CDefaultFactory::createUnnamedConnectionPoint(
    const geometry::Point& location)
{
    return new data::CConnectionPoint(location);
}

data::CConnectionPointBase* CDefaultFactory::createConnectionPoint(
    const std::string& name, const geometry::Point& location, int netIndex)
{
    return new data::CConnectionPoint(name, location, netIndex);
}

data::CConnectionPointBase* CDefaultFactory::createPairConnectionPoint(
    data::CConnectionPointBase* first, data::CConnectionPointBase* second, int netIndex)
{
    // A pair is built on two points that already exist, so create both members first; the pair
    // takes a net index of its own.
    return new data::CPairConnectionPoint(first, second, netIndex);
}

data::CConnection* CDefaultFactory::createConnection(data::CConnectionPointBase* first,
                                                     data::CConnectionPointBase* second)
{
    return new data::CConnection(first, second);
}

boost::shared_ptr<IDetwistEngine> CDefaultFactory::createEngine(
    boost::shared_ptr<data::IDataModel> model,
    boost::shared_ptr<clientCommunication::INotifications> notifications,
    boost::shared_ptr<clientCommunication::IConfigurator> configurator,
    boost::shared_ptr<clientCommunication::IDetailInfoFeeder> detailInfoFeeder)
{
    // The engine is handed the same model and host objects as the caller holds, not copies made
    // here.
    return boost::shared_ptr<IDetwistEngine>(
        new DetwistEngineFPGA(model, notifications, configurator, detailInfoFeeder));
}

DTWST2_API boost::shared_ptr<IObjectFactory> getStandardFactory()
{
    // Each call makes a fresh factory, released when its last shared pointer goes.
    return boost::shared_ptr<IObjectFactory>(new CDefaultFactory);
}

}  // namespace factories
}  // namespace dtwst2
