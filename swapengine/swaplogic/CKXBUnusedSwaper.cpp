#include "swapengine/swaplogic/CKXBUnusedSwaper.h"

#include "swapengine/steps/CKXBPairToSimpleStep.h"
#include "swapengine/steps/CKXBStrictPairSwapStep.h"

namespace dtwst2 {
namespace swapLogic {

CKXBUnusedSwaper::~CKXBUnusedSwaper() {}

void CKXBUnusedSwaper::visitPairSimple(data::CPairConnectionPoint* pair,
                                       data::CConnectionPoint* simple)
{
    keepPrepared(new clientCommunication::CKXBPairToSimpleStep(pair, simple, allowedPoints));
}

void CKXBUnusedSwaper::visitPairPair(data::CPairConnectionPoint* first,
                                     data::CPairConnectionPoint* second)
{
    lastStep.reset(new clientCommunication::CKXBStrictPairSwapStep(first, second));
}

void CKXBUnusedSwaper::visitSimplePair(data::CConnectionPoint* simple,
                                       data::CPairConnectionPoint* pair)
{
    keepPrepared(new clientCommunication::CKXBPairToSimpleStep(pair, simple, allowedPoints));
}

void CKXBUnusedSwaper::setAllowedPoints(data::PointListPtr points)
{
    allowedPoints = points;
}

}  // namespace swapLogic
}  // namespace dtwst2
