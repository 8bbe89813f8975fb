#include "swapengine/swaplogic/CKXBSwaper.h"

#include "swapengine/steps/CKXBStrictPairSwapStep.h"

namespace dtwst2 {
namespace swapLogic {

void CKXBSwaper::visitPairPair(data::CPairConnectionPoint* first,
                               data::CPairConnectionPoint* second)
{
    lastStep.reset(new clientCommunication::CKXBStrictPairSwapStep(first, second));
}

}  // namespace swapLogic
}  // namespace dtwst2
