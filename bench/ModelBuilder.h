#ifndef BENCH_MODELBUILDER_H
#define BENCH_MODELBUILDER_H

#include "bench/GeneratedModel.h"
#include "swapengine/interfaces/ISwapChecker.h"
#include "swapengine/interfaces/SGroupSpec.h"
#include "swapengine/model/CDataModel.h"
#include "swapengine/model/PointLists.h"

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>
#include <vector>

namespace dtwst2 {
namespace bench {

typedef std::map<std::string, std::vector<SGroupSpec> > GroupRequests;

// A generated model made of the library's objects, with what a run of it needs.
struct SBuiltModel {
    boost::shared_ptr<data::CDataModel> model;
    // The model's connections in the order they were added; the model owns them.
    data::ConnectionList connections;
    // The model's groups as a run asks for them.
    GroupRequests requests;
};

// Makes the components, their points and pairs in order, then the connections, as a host does
// through the factory. Every component gets the given checker, which may be null for a model
// that is only measured.
SBuiltModel buildModel(const SGeneratedModel& generated,
                       boost::shared_ptr<clientCommunication::ISwapChecker> checker);

}  // namespace bench
}  // namespace dtwst2

#endif
