#ifndef HOST_MODELBUILDER_H
#define HOST_MODELBUILDER_H

#include "host/HostEvents.h"
#include "host/ModelDescription.h"
#include "swapengine/interfaces/IObjectFactory.h"

#include <boost/shared_ptr.hpp>

namespace detwist {

// Builds the described model through the factory, in file order: per component its net
// names, its points (each filed as soon as it is made), its pairs, then the component
// itself; then the connections. Each component gets its own swap checker, which tells the
// events. Every object made is filed, so the model owns all of them.
boost::shared_ptr<dtwst2::data::IDataModel> buildModel(const ModelDescription& model,
                                                       dtwst2::factories::IObjectFactory& factory,
                                                       HostEvents& events);

}  // namespace detwist

#endif
