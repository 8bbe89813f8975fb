#include "swapengine/steps/CKXBStrictPairSwapStep.h"

namespace dtwst2 {
namespace clientCommunication {

void CKXBStrictPairSwapStep::getChanges(std::vector<NetChange>& changes, bool firstOnly)
{
    firstInnerStep->getChanges(changes, firstOnly);
    secondInnerStep->getChanges(changes, firstOnly);
}

}  // namespace clientCommunication
}  // namespace dtwst2
