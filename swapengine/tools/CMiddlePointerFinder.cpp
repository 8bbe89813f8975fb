#include "swapengine/tools/CMiddlePointerFinder.h"

#include "swapengine/model/CConnectionPoint.h"

namespace dtwst2 {
namespace tools {

CMiddlePointerFinder::CMiddlePointerFinder() : started_(false) {}

void CMiddlePointerFinder::visitSimple(data::CConnectionPoint* simple)
{
    const geometry::Point location = simple->getLocation();
    if (!started_) {
        box_ = geometry::Rect(location, location);
        started_ = true;
    }
    box_.extend(location);
    CMiddlePointerFinderBase::visitSimple(simple);
}

data::CConnectionPointBase* CMiddlePointerFinder::findPoint()
{
    setReference(box_.center());
    return CMiddlePointerFinderBase::findPoint();
}

}  // namespace tools
}  // namespace dtwst2
