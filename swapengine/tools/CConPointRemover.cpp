#include "swapengine/tools/CConPointRemover.h"

#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"

namespace dtwst2 {
namespace tools {

CConPointRemover::CConPointRemover(data::PointListPtr target) : target_(target) {}

CConPointRemover::~CConPointRemover() {}

void CConPointRemover::visit(data::CConnectionPointBase*) {}

void CConPointRemover::visitPair(data::CPairConnectionPoint* pair)
{
    target_->remove(pair->getFirst());
    target_->remove(pair->getSecond());
}

void CConPointRemover::visitSimple(data::CConnectionPoint* simple)
{
    if (simple->getPair() != nullptr) {
        simple->getPair()->accept(*this);
    } else {
        target_->remove(simple);
    }
}

void CConPointRemover::visitOther(data::CConnectionPointBase*) {}

}  // namespace tools
}  // namespace dtwst2
