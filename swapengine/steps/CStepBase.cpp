#include "swapengine/steps/CStepBase.h"

#include "swapengine/steps/CFakeStep.h"

#include <boost/make_shared.hpp>

namespace dtwst2 {
namespace clientCommunication {

// The host sets the tag before it reads it; 0 only keeps a fresh step's value defined.
CStepBase::CStepBase() : tag(0) {}

CStepBase::~CStepBase() {}

int CStepBase::getTag() const
{
    return tag;
}

void CStepBase::setTag(const int& newTag)
{
    tag = newTag;
}

void CStepBase::removeOwnPoints(data::PointListPtr points) const
{
    if (!points || points->empty()) {
        return;
    }
    data::PointSetPtr ownPoints = boost::make_shared<data::PointSet>();
    collectPoints(ownPoints);
    for (data::CConnectionPointBase* point : *ownPoints) {
        points->remove(point);
    }
}

StepPtr CStepBase::getCounterpartStep() const
{
    return boost::make_shared<fakeObjects::CFakeStep>();
}

}  // namespace clientCommunication
}  // namespace dtwst2
