#include "swapengine/model/CConPointSelector.h"

#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"

namespace dtwst2 {
namespace data {

CConPointSelector::CConPointSelector(const std::set<std::string>& names)
    : names_(names), selected_(new PointList), insidePair_(false)
{
}

CConPointSelector::~CConPointSelector() {}

void CConPointSelector::visit(CConnectionPointBase*) {}

void CConPointSelector::visitPair(CPairConnectionPoint* pair)
{
    const bool wasInsidePair = insidePair_;
    insidePair_ = true;
    pair->getFirst()->accept(*this);
    pair->getSecond()->accept(*this);
    insidePair_ = wasInsidePair;
}

void CConPointSelector::visitSimple(CConnectionPoint* simple)
{
    const std::string& name = simple->getData().name;
    if (!insidePair_ && names_.count(name) == 0) {
        return;
    }
    if (insidePair_ || simple->getPair() == nullptr) {
        selected_->push_back(simple);
        names_.erase(name);
    } else {
        simple->getPair()->accept(*this);
    }
}

PointListPtr CConPointSelector::getSelected() const
{
    return selected_;
}

}  // namespace data
}  // namespace dtwst2
