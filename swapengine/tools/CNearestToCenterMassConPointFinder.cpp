#include "swapengine/tools/CNearestToCenterMassConPointFinder.h"

#include "geometry/SafeArithmetic.h"
#include "swapengine/model/CConnectionPoint.h"

#include <cstdint>

namespace dtwst2 {
namespace tools {

data::CConnectionPointBase* CNearestToCenterMassConPointFinder::findPoint()
{
    const std::list<data::CConnectionPoint*>& collected = getCollected();
    if (collected.empty()) {
        return nullptr;
    }
    // Summed in 64 bits: the coordinates of a few far points add up past the 32-bit range,
    // their mean never leaves it.
    std::int64_t sumX = 0;
    std::int64_t sumY = 0;
    for (const data::CConnectionPoint* point : collected) {
        sumX += geometry::wide(point->getLocation().x());
        sumY += geometry::wide(point->getLocation().y());
    }
    const std::int64_t count = static_cast<std::int64_t>(collected.size());
    setReference(geometry::Point(static_cast<int>(sumX / count), static_cast<int>(sumY / count)));
    return CMiddlePointerFinderBase::findPoint();
}

}  // namespace tools
}  // namespace dtwst2
