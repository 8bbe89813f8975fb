#ifndef HOST_MODELBUILDER_H
#define HOST_MODELBUILDER_H

#include "host/HostEvents.h"
#include "host/ModelDescription.h"
#include "swapengine/interfaces/IObjectFactory.h"

#include <boost/shared_ptr.hpp>

#include <vector>

namespace detwist {

// One component as built: the library's object, its points in file order, pairs aside, and
// its pair points in file order.
struct BuiltComponent {
    dtwst2::data::IComponent* component = nullptr;
    std::vector<dtwst2::data::CConnectionPointBase*> points;
    std::vector<dtwst2::data::CConnectionPointBase*> pairs;
};

// The model as built, with the objects the host made, which the model owns: through them the
// host reads the model's state, in the order of the file.
struct BuiltModel {
    boost::shared_ptr<dtwst2::data::IDataModel> model;
    std::vector<BuiltComponent> components;
    std::vector<dtwst2::data::CConnection*> connections;
};

// Builds the described model through the factory, in file order: per component its net
// names, its points (each filed as soon as it is made), its pairs, then the component
// itself; then the connections. Each component gets its own swap checker, which tells the
// events. Every object made is filed, so the model owns all of them.
BuiltModel buildModel(const ModelDescription& model, dtwst2::factories::IObjectFactory& factory,
                      HostEvents& events);

}  // namespace detwist

#endif
