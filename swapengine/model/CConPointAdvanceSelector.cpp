/*
 * Turns requested names into units while the component's points visit it one by one. A pair member
 * hands over to its pair, which sends both members back to strike out their names, so the later
 * visit of the second member finds nothing to do.
 */
#include "swapengine/model/CConPointAdvanceSelector.h"

#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"

namespace dtwst2 {
namespace data {

CConPointAdvanceSelector::CConPointAdvanceSelector(const std::set<std::string>& names)
    : names_(names), selected_(new PointList), insidePair_(false)
{
}

CConPointAdvanceSelector::~CConPointAdvanceSelector() {}

void CConPointAdvanceSelector::visit(CConnectionPointBase*) {}

void CConPointAdvanceSelector::visitPair(CPairConnectionPoint* pair)
{
    units_.insert(pair);
    // While this is set, members neither redirect to their pair again, which would recurse without
    // end, nor become units themselves.
    insidePair_ = true;
    pair->getFirst()->accept(*this);
    pair->getSecond()->accept(*this);
    insidePair_ = false;
}

void CConPointAdvanceSelector::visitSimple(CConnectionPoint* simple)
{
    const std::string& name = simple->getData().name;
    if (names_.count(name) == 0) {
        return;
    }
    if (simple->getPair() != nullptr && !insidePair_) {
        simple->getPair()->accept(*this);
        return;
    }
    names_.erase(name);
    if (!insidePair_) {
        units_.insert(simple);
    }
}

PointListPtr CConPointAdvanceSelector::getSelected()
{
    // Meant to be called once, after the pass: another call would append the same units again.
    selected_->insert(selected_->end(), units_.begin(), units_.end());
    return selected_;
}

}  // namespace data
}  // namespace dtwst2
