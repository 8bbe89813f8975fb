#ifndef HOST_MODELSTATE_H
#define HOST_MODELSTATE_H

#include "host/ModelBuilder.h"
#include "host/ModelDescription.h"

#include <cstddef>
#include <string>
#include <vector>

namespace detwist {

// What a point holds at one moment: its own net, the net of the pair it is a member of, and
// its connections. An empty name is no net.
struct PointState {
    // The key the point is filed under, which a model file names it by.
    std::string point;
    std::string net;
    std::string pairNet;
    // The connections the point holds, in address order, to compare two readings by.
    std::vector<const dtwst2::data::CConnection*> connections;
};

// One component's points in file order, pairs aside.
struct ComponentState {
    std::string component;
    std::vector<PointState> points;
};

// The model's components in file order.
struct ModelState {
    std::vector<ComponentState> components;
    // A connection is longer than the greatest length the library counts, 2147483647 units.
    bool hasOverlongConnection = false;
};

// The state of the model now, read from the objects the host made.
ModelState readState(const ModelDescription& description, const BuiltModel& built);

}  // namespace detwist

#endif
