#include "swapengine/model/CIConPointSingleVisitor.h"

#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"

namespace dtwst2 {

CIConPointSingleVisitor::~CIConPointSingleVisitor() {}

void CIConPointSingleVisitor::visitPair(data::CPairConnectionPoint* pair)
{
    visit(pair);
}

void CIConPointSingleVisitor::visitSimple(data::CConnectionPoint* simple)
{
    visit(simple);
}

void CIConPointSingleVisitor::visitOther(data::CConnectionPointBase* point)
{
    visit(point);
}

}  // namespace dtwst2
