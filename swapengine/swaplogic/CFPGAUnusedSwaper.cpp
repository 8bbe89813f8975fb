#include "swapengine/swaplogic/CFPGAUnusedSwaper.h"

#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"
#include "swapengine/steps/CFakeStep.h"
#include "swapengine/steps/CPairToSimpleStep.h"
#include "swapengine/steps/CStrictPairSwapStep.h"

namespace dtwst2 {
namespace swapLogic {

CFPGAUnusedSwaper::CFPGAUnusedSwaper() : lastStep(new fakeObjects::CFakeStep) {}

CFPGAUnusedSwaper::~CFPGAUnusedSwaper() {}

void CFPGAUnusedSwaper::visitPairAny(data::CPairConnectionPoint*, data::CConnectionPointBase*) {}

void CFPGAUnusedSwaper::visitPairSimple(data::CPairConnectionPoint* pair,
                                        data::CConnectionPoint* simple)
{
    keepPrepared(new clientCommunication::CPairToSimpleStep(pair, simple));
}

void CFPGAUnusedSwaper::visitPairPair(data::CPairConnectionPoint* first,
                                      data::CPairConnectionPoint* second)
{
    lastStep.reset(new clientCommunication::CStrictPairSwapStep(first, second));
}

void CFPGAUnusedSwaper::visitSimpleAny(data::CConnectionPoint*, data::CConnectionPointBase*) {}

void CFPGAUnusedSwaper::visitSimplePair(data::CConnectionPoint* simple,
                                        data::CPairConnectionPoint* pair)
{
    keepPrepared(new clientCommunication::CPairToSimpleStep(pair, simple));
}

void CFPGAUnusedSwaper::visitSimpleSimple(data::CConnectionPoint* first,
                                          data::CConnectionPoint* second)
{
    // Each re-dispatch ends in this swaper's visitPairPair or visitSimplePair.
    if (first->getPair() && second->getPair()) {
        first->getPair()->acceptDouble(second->getPair(), *this);
    } else if (first->getPair()) {
        first->getPair()->acceptDouble(second, *this);
    } else if (second->getPair()) {
        second->getPair()->acceptDouble(first, *this);
    } else {
        lastStep.reset(new clientCommunication::CSimpleSwapStep(first, second));
    }
}

clientCommunication::StepPtr CFPGAUnusedSwaper::getStep()
{
    return lastStep;
}

void CFPGAUnusedSwaper::keepPrepared(clientCommunication::CPairToSimpleStep* newStep)
{
    boost::shared_ptr<clientCommunication::CPairToSimpleStep> step(newStep);
    step->prepare();
    lastStep = step;
}

}  // namespace swapLogic
}  // namespace dtwst2
