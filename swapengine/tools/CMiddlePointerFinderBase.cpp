#include "swapengine/tools/CMiddlePointerFinderBase.h"

#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"

namespace dtwst2 {
namespace tools {

CMiddlePointerFinderBase::CMiddlePointerFinderBase() {}

CMiddlePointerFinderBase::~CMiddlePointerFinderBase() {}

void CMiddlePointerFinderBase::visit(data::CConnectionPointBase*) {}

void CMiddlePointerFinderBase::visitPair(data::CPairConnectionPoint* pair)
{
    pair->getFirst()->accept(*this);
    pair->getSecond()->accept(*this);
}

void CMiddlePointerFinderBase::visitSimple(data::CConnectionPoint* simple)
{
    collected_.push_back(simple);
}

void CMiddlePointerFinderBase::visitOther(data::CConnectionPointBase*) {}

data::CConnectionPointBase* CMiddlePointerFinderBase::findPoint()
{
    // The first point is the best so far whatever its distance: distances saturate, and a
    // point as far as the largest distance must still be found.
    data::CConnectionPointBase* best = nullptr;
    int bestDistance = 0;
    for (data::CConnectionPoint* point : collected_) {
        const int d = geometry::distance(point->getLocation(), reference_);
        if (best == nullptr || d < bestDistance) {
            best = point;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace tools
}  // namespace dtwst2
