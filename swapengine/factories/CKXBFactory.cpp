/*
 * Makes KXB engines for a host that got its factory from getKXBFactory; the model objects come
 * from the inherited creators.
 */
#include "swapengine/factories/CKXBFactory.h"

#include "swapengine/engines/DetwistEngineKXB.h"

namespace dtwst2 {
namespace factories {

CKXBFactory::~CKXBFactory() {}

boost::shared_ptr<IDetwistEngine> CKXBFactory::createEngine(
    boost::shared_ptr<data::IDataModel> model,
    boost::shared_ptr<clientCommunication::INotifications> notifications,
    boost::shared_ptr<clientCommunication::IConfigurator> configurator,
    boost::shared_ptr<clientCommunication::IDetailInfoFeeder> detailInfoFeeder)
{
    return boost::shared_ptr<IDetwistEngine>(
        new DetwistEngineKXB(model, notifications, configurator, detailInfoFeeder));
}

// Each call makes a new factory, which lives as long as a copy of the returned pointer does.
DTWST2_API boost::shared_ptr<IObjectFactory> getKXBFactory()
{
    return boost::shared_ptr<IObjectFactory>(new CKXBFactory);
}

}  // namespace factories
}  // namespace dtwst2
