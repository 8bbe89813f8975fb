#include "swapengine/steps/CKXBPairToSimpleStep.h"

#include <algorithm>

namespace dtwst2 {
namespace clientCommunication {

namespace {

bool hasName(const data::CConnectionPointBase* point, const std::string& name)
{
    return point->getName() == name;
}

}  // namespace

CKXBPairToSimpleStep::CKXBPairToSimpleStep(data::CPairConnectionPoint* pairPoint,
                                           data::CConnectionPoint* simplePoint,
                                           data::PointListPtr allowedPoints)
    : CPairToSimpleStep(pairPoint, simplePoint), allowedPoints(allowedPoints)
{
}

CKXBPairToSimpleStep::~CKXBPairToSimpleStep() {}

void CKXBPairToSimpleStep::getChanges(std::vector<NetChange>& changes, bool firstOnly)
{
    appendInnerChanges(changes, firstOnly);
}

void CKXBPairToSimpleStep::collectPoints(data::PointSetPtr points) const
{
    collectInnerPoints(points);
}

const std::map<double, std::string>& CKXBPairToSimpleStep::findPartnerCandidates()
{
    for (const auto& candidate : CPairToSimpleStep::findPartnerCandidates()) {
        if (isAllowed(candidate.second)) {
            allowedCandidates.insert(candidate);
        }
    }
    return allowedCandidates;
}

bool CKXBPairToSimpleStep::isAllowed(const std::string& name) const
{
    if (!allowedPoints) {
        return false;
    }
    return std::any_of(allowedPoints->begin(), allowedPoints->end(),
                       [&name](const data::CConnectionPointBase* point) {
                           return hasName(point, name);
                       });
}

}  // namespace clientCommunication
}  // namespace dtwst2
