#ifndef SWAPENGINE_DEBUG_POINTRECORDS_H
#define SWAPENGINE_DEBUG_POINTRECORDS_H

#include <string>
#include <vector>

namespace dtwst2 {
namespace data {
class CConnectionPointBase;
}

// What the dumpers write of one simple point.
struct SPointRecord {
    std::string netName;
    std::string pointName;
};

// One record for a simple point, the two members' for a pair point, first member first. Net
// names are read in the table of the asked point's own component; net index -1, or a point
// filed in no component, gives the empty name.
std::vector<SPointRecord> describePoint(const data::CConnectionPointBase* point);

}  // namespace dtwst2

#endif
