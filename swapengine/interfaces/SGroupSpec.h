#ifndef SWAPENGINE_INTERFACES_SGROUPSPEC_H
#define SWAPENGINE_INTERFACES_SGROUPSPEC_H

#include <set>
#include <string>

namespace dtwst2 {

// One requested group: the names of points of one component, and whether whole pairs and
// unpaired points are selected as units with one connection each.
struct SGroupSpec {
    std::set<std::string> pointNames;
    bool isDiffOnly = false;
};

}  // namespace dtwst2

#endif
