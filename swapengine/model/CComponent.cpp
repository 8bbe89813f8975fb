/*
 * Keeps a component's points, pairs and net names in one SComponentData and answers lookups and
 * selections from it. Points of both kinds enter through addConnectionPoint, where a visitor
 * chooses the container. Selections send another visitor over the keyed points only, so a pair is
 * reached through its members. Net names are addressed by position, and this class only appends to
 * them, so an index once given stays good.
 */
#include "swapengine/model/CComponent.h"

#include "swapengine/model/CConPointAdvanceSelector.h"
#include "swapengine/model/CConPointSelector.h"
#include "swapengine/model/CConPointStrictSelector.h"
#include "swapengine/model/CConPointerAdder.h"
#include "swapengine/model/CConnectionPointBase.h"
#include "swapengine/model/SComponentData.h"

namespace dtwst2 {
namespace data {

const std::string emptyString;
const std::string unnamedPrefix("!Z");

namespace {

// Lets every filed simple point accept the selector, in key order, and answers its choice.
template <typename Selector>
PointListPtr selectWith(const PointMap& points, const std::set<std::string>& names)
{
    // A selector gathers the results of one pass, and the advance selector also uses up its names,
    // so each call needs a fresh one.
    Selector selector(names);
    for (const PointMap::value_type& entry : points) {
        entry.second->accept(selector);
    }
    return selector.getSelected();
}

}  // namespace

CComponent::CComponent(const std::string& name,
                       boost::shared_ptr<clientCommunication::ISwapChecker> swapChecker)
    : data_(new SComponentData(name, swapChecker))
{
}

// Defined here, where SComponentData is complete, because scoped_ptr cannot delete an incomplete
// type.
CComponent::~CComponent() {}

boost::shared_ptr<clientCommunication::ISwapChecker> CComponent::getSwapChecker() const
{
    return data_->swapChecker;
}

void CComponent::addConnectionPoint(CConnectionPointBase* point)
{
    if (point == nullptr) {
        return;
    }
    // Runs before the filing and whatever its outcome, so a point refused for its key has been
    // told this component too.
    point->setComponent(this);
    CConPointerAdder adder(&data_->pairs, &data_->points, &data_->nameGenerator);
    point->accept(adder);
}

int CComponent::addNetName(const std::string& name)
{
    // Not storing the empty name keeps the round trip intact: it gives -1, and getNetName turns -1
    // back into emptyString.
    if (name.empty()) {
        return -1;
    }
    data_->netNames.push_back(name);
    return static_cast<int>(data_->netNames.size()) - 1;
}

const std::string& CComponent::getNetName(int index) const
{
    // With two names stored, 0 and 1 are read from the table, while 2 and -1 take this branch.
    if (index < 0 || static_cast<std::size_t>(index) >= data_->netNames.size()) {
        return emptyString;
    }
    return data_->netNames[index];
}

const std::string& CComponent::getName() const
{
    return data_->name;
}

IDataModel* CComponent::getDataModel() const
{
    return data_->dataModel;
}

void CComponent::setDataModel(IDataModel* model)
{
    data_->dataModel = model;
}

CConnectionPointBase* CComponent::findConnectionPoint(const std::string& key) const
{
    const PointMap::const_iterator found = data_->points.find(key);
    return found == data_->points.end() ? nullptr : found->second;
}

PointListPtr CComponent::getUnusedConnectionPoints() const
{
    // Holds the component's own points, not copies; when none is unused the list is empty, not
    // null.
    PointListPtr unused(new PointList);
    for (const PointMap::value_type& entry : data_->points) {
        if (entry.second->isUnused()) {
            unused->push_back(entry.second);
        }
    }
    return unused;
}

PointListPtr CComponent::selectPoints(const std::set<std::string>& names) const
{
    return selectWith<CConPointSelector>(data_->points, names);
}

PointListPtr CComponent::selectPointsAdvance(const std::set<std::string>& names) const
{
    return selectWith<CConPointAdvanceSelector>(data_->points, names);
}

PointListPtr CComponent::selectPointsStrict(const std::set<std::string>& names) const
{
    return selectWith<CConPointStrictSelector>(data_->points, names);
}

}  // namespace data
}  // namespace dtwst2
