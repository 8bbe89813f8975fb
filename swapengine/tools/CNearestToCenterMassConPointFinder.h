#ifndef SWAPENGINE_TOOLS_CNEARESTTOCENTERMASSCONPOINTFINDER_H
#define SWAPENGINE_TOOLS_CNEARESTTOCENTERMASSCONPOINTFINDER_H

#include "swapengine/tools/CMiddlePointerFinderBase.h"

namespace dtwst2 {
namespace tools {

// Finds the collected point nearest to their centre of mass, whose coordinates are the sums
// (taken in 64 bits) divided by the count toward zero: (-3, 0) and (0, 0) => (-1, 0).
class CNearestToCenterMassConPointFinder : public CMiddlePointerFinderBase {
public:
    // Null when nothing was collected.
    data::CConnectionPointBase* findPoint() override;
};

}  // namespace tools
}  // namespace dtwst2

#endif
