#include "swapengine/tools/CNearestToCenterMassConPointFinder.h"

#include "swapengine/model/CConnectionPoint.h"

namespace dtwst2 {
namespace tools {

data::CConnectionPointBase* CNearestToCenterMassConPointFinder::findPoint()
{
    const std::list<data::CConnectionPoint*>& collected = getCollected();
    if (collected.empty()) {
        return nullptr;
    }
    int sumX = 0;
    int sumY = 0;
    for (const data::CConnectionPoint* point : collected) {
        sumX += point->getLocation().x();
        sumY += point->getLocation().y();
    }
    const int count = static_cast<int>(collected.size());
    setReference(geometry::Point(sumX / count, sumY / count));
    return CMiddlePointerFinderBase::findPoint();
}

}  // namespace tools
}  // namespace dtwst2
