#include "swapengine/swaplogic/CFPGASwaper.h"

#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"
#include "swapengine/steps/CFakeStep.h"
#include "swapengine/steps/CStrictPairSwapStep.h"

namespace dtwst2 {
namespace swapLogic {

CFPGASwaper::CFPGASwaper() : lastStep(new fakeObjects::CFakeStep) {}

CFPGASwaper::~CFPGASwaper() {}

void CFPGASwaper::visitPairAny(data::CPairConnectionPoint*, data::CConnectionPointBase*) {}

void CFPGASwaper::visitPairSimple(data::CPairConnectionPoint*, data::CConnectionPoint*) {}

void CFPGASwaper::visitPairPair(data::CPairConnectionPoint* first,
                                data::CPairConnectionPoint* second)
{
    lastStep.reset(new clientCommunication::CStrictPairSwapStep(second, first));
}

void CFPGASwaper::visitSimpleAny(data::CConnectionPoint*, data::CConnectionPointBase*) {}

void CFPGASwaper::visitSimplePair(data::CConnectionPoint*, data::CPairConnectionPoint*) {}

void CFPGASwaper::visitSimpleSimple(data::CConnectionPoint* first, data::CConnectionPoint* second)
{
    if (first->getPair() && second->getPair()) {
        // Ends in visitPairPair(pair of second, pair of first).
        first->getPair()->acceptDouble(second->getPair(), *this);
    } else {
        lastStep.reset(new clientCommunication::CSimpleSwapStep(first, second));
    }
}

clientCommunication::StepPtr CFPGASwaper::getStep()
{
    return lastStep;
}

}  // namespace swapLogic
}  // namespace dtwst2
