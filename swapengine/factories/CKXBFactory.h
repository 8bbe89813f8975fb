#ifndef SWAPENGINE_FACTORIES_CKXBFACTORY_H
#define SWAPENGINE_FACTORIES_CKXBFACTORY_H

#include "swapengine/factories/CDefaultFactory.h"

namespace dtwst2 {
namespace factories {

// The same model objects as the standard factory, and engines of the KXB flavour.
class CKXBFactory : public CDefaultFactory {
public:
    ~CKXBFactory() override;

    boost::shared_ptr<IDetwistEngine> createEngine(
        boost::shared_ptr<data::IDataModel> model,
        boost::shared_ptr<clientCommunication::INotifications> notifications,
        boost::shared_ptr<clientCommunication::IConfigurator> configurator,
        boost::shared_ptr<clientCommunication::IDetailInfoFeeder> detailInfoFeeder) override;
};

}  // namespace factories
}  // namespace dtwst2

#endif
