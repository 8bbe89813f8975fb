/*
 * Declares the concrete factory with which a host builds a model and then an engine over it.
 * CKXBFactory derives from it and replaces createEngine alone among the creators, so a change to
 * how any other object is made here reaches both flavours. The model has to exist before the
 * engine, which takes it as an argument.
 */
#ifndef SWAPENGINE_FACTORIES_CDEFAULTFACTORY_H
#define SWAPENGINE_FACTORIES_CDEFAULTFACTORY_H

#include "swapengine/interfaces/IObjectFactory.h"

namespace dtwst2 {
namespace factories {

// The standard factory: the library's model objects and engines of the FPGA flavour.
class CDefaultFactory : public IObjectFactory {
public:
    ~CDefaultFactory() override;

    boost::shared_ptr<data::IDataModel> createDataModel(const std::string& name) override;
    data::IComponent* createComponent(
        const std::string& name,
        boost::shared_ptr<clientCommunication::ISwapChecker> checker) override;
    data::CConnectionPointBase* createUnnamedConnectionPoint(
        const geometry::Point& location) override;
    // netIndex counts into the net-name table of the component that will hold the point, where -1
    // reads as the empty name.
    data::CConnectionPointBase* createConnectionPoint(const std::string& name,
                                                      const geometry::Point& location,
                                                      int netIndex) override;
    // The members learn of their pair only when the pair is filed in a component.
    data::CConnectionPointBase* createPairConnectionPoint(data::CConnectionPointBase* first,
                                                          data::CConnectionPointBase* second,
                                                          int netIndex) override;
    // The argument order matters: first becomes the end on the component being untangled.
    data::CConnection* createConnection(data::CConnectionPointBase* first,
                                        data::CConnectionPointBase* second) override;
    boost::shared_ptr<IDetwistEngine> createEngine(
        boost::shared_ptr<data::IDataModel> model,
        boost::shared_ptr<clientCommunication::INotifications> notifications,
        boost::shared_ptr<clientCommunication::IConfigurator> configurator,
        boost::shared_ptr<clientCommunication::IDetailInfoFeeder> detailInfoFeeder) override;
};

}  // namespace factories
}  // namespace dtwst2

#endif
