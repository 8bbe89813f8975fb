#include "swapengine/tools/CMiddlePointerFinderBase.h"

#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"

#include <climits>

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
    data::CConnectionPointBase* best = nullptr;
    int bestDistance = INT_MAX;
    for (data::CConnectionPoint* point : collected_) {
        const int d = geometry::distance(point->getLocation(), reference_);
        if (d < bestDistance) {
            best = point;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace tools
}  // namespace dtwst2
