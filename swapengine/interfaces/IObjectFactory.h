#ifndef SWAPENGINE_INTERFACES_IOBJECTFACTORY_H
#define SWAPENGINE_INTERFACES_IOBJECTFACTORY_H

#include "geometry/Export.h"
#include "geometry/Point.h"
#include "swapengine/interfaces/Forward.h"
#include "swapengine/interfaces/IComponent.h"
#include "swapengine/interfaces/IConfigurator.h"
#include "swapengine/interfaces/IConnection.h"
#include "swapengine/interfaces/IConnectionPoint.h"
#include "swapengine/interfaces/IDataModel.h"
#include "swapengine/interfaces/IDetailInfoFeeder.h"
#include "swapengine/interfaces/IDetwistEngine.h"
#include "swapengine/interfaces/INotifications.h"
#include "swapengine/interfaces/ISwapChecker.h"

#include <boost/shared_ptr.hpp>

#include <string>

namespace dtwst2 {
namespace factories {

// Makes every library object a host works with. Plain pointers pass to the container they are
// added to; until then they are the caller's.
class DTWST2_API IObjectFactory {
public:
    IObjectFactory();
    IObjectFactory(const IObjectFactory& other);
    IObjectFactory& operator=(const IObjectFactory& other);
    virtual ~IObjectFactory();

    virtual boost::shared_ptr<data::IDataModel> createDataModel(const std::string& name) = 0;
    virtual data::IComponent* createComponent(
        const std::string& name, boost::shared_ptr<clientCommunication::ISwapChecker> checker) = 0;
    // A point with the empty name and no net; its component files it under a generated key.
    virtual data::CConnectionPointBase* createUnnamedConnectionPoint(
        const geometry::Point& location) = 0;
    virtual data::CConnectionPointBase* createConnectionPoint(
        const std::string& name, const geometry::Point& location, int netIndex) = 0;
    virtual data::CConnectionPointBase* createPairConnectionPoint(
        data::CConnectionPointBase* first, data::CConnectionPointBase* second, int netIndex) = 0;
    // The connection attaches itself to both ends at once.
    virtual data::CConnection* createConnection(
        data::CConnectionPointBase* first, data::CConnectionPointBase* second) = 0;
    virtual boost::shared_ptr<IDetwistEngine> createEngine(
        boost::shared_ptr<data::IDataModel> model,
        boost::shared_ptr<clientCommunication::INotifications> notifications,
        boost::shared_ptr<clientCommunication::IConfigurator> configurator,
        boost::shared_ptr<clientCommunication::IDetailInfoFeeder> detailInfoFeeder) = 0;
};

// A factory whose engines are of the FPGA flavour.
DTWST2_API boost::shared_ptr<IObjectFactory> getStandardFactory();
// A factory whose engines are of the KXB flavour.
DTWST2_API boost::shared_ptr<IObjectFactory> getKXBFactory();

}  // namespace factories
}  // namespace dtwst2

#endif
