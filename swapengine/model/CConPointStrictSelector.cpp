#include "swapengine/model/CConPointStrictSelector.h"

#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"

namespace dtwst2 {
namespace data {

CConPointStrictSelector::CConPointStrictSelector(const std::set<std::string>& names)
    : names_(names), selected_(new PointList)
{
}

CConPointStrictSelector::~CConPointStrictSelector() {}

void CConPointStrictSelector::visit(CConnectionPointBase*) {}

void CConPointStrictSelector::visitPair(CPairConnectionPoint* pair)
{
    pair->getFirst()->accept(*this);
    pair->getSecond()->accept(*this);
}

void CConPointStrictSelector::visitSimple(CConnectionPoint* simple)
{
    if (names_.erase(simple->getData().name) > 0) {
        selected_->push_back(simple);
    }
}

PointListPtr CConPointStrictSelector::getSelected() const
{
    return selected_;
}

}  // namespace data
}  // namespace dtwst2
