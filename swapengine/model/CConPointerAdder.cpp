#include "swapengine/model/CConPointerAdder.h"

#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"

namespace dtwst2 {
namespace data {

CConPointerAdder::CConPointerAdder(PointList* pairs, PointMap* points,
                                   CNameGenerator* nameGenerator)
    : pairs_(pairs), points_(points), nameGenerator_(nameGenerator)
{
}

CConPointerAdder::~CConPointerAdder() {}

void CConPointerAdder::visit(CConnectionPointBase* point)
{
    pairs_->push_back(point);
}

void CConPointerAdder::visitPair(CPairConnectionPoint* pair)
{
    for (CConnectionPointBase* member : {pair->getFirst(), pair->getSecond()}) {
        member->setPair(pair);
        member->setComponent(pair->getComponent());
    }
    visit(pair);
}

void CConPointerAdder::visitSimple(CConnectionPoint* simple)
{
    const std::string& name = simple->getName();
    const std::string key = name.empty() ? nameGenerator_->nextName() : name;
    points_->insert(PointMap::value_type(key, simple));
}

}  // namespace data
}  // namespace dtwst2
