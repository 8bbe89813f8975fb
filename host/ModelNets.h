#ifndef HOST_MODELNETS_H
#define HOST_MODELNETS_H

#include "host/ModelBuilder.h"
#include "host/ModelDescription.h"

#include <string>
#include <vector>

namespace detwist {

// The net a point holds at one moment; the empty name for none.
struct PointNet {
    // The key the point is filed under, which a model file names it by.
    std::string point;
    std::string net;
};

// One component's points in file order, pairs aside, with their nets.
struct ComponentNets {
    std::string component;
    std::vector<PointNet> points;
};

// The model's components in file order.
typedef std::vector<ComponentNets> ModelNets;

// The nets as the model holds them now, read from the points the host made.
ModelNets readNets(const ModelDescription& description, const BuiltModel& built);

}  // namespace detwist

#endif
