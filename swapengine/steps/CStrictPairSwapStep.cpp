#include "swapengine/steps/CStrictPairSwapStep.h"

#include "swapengine/interfaces/IComponent.h"
#include "swapengine/steps/asSimplePoint.h"
#include "swapengine/steps/stepTexts.h"

namespace dtwst2 {
namespace clientCommunication {

CStrictPairSwapStep::CStrictPairSwapStep(data::CPairConnectionPoint* firstPair,
                                         data::CPairConnectionPoint* secondPair)
    : firstPair(firstPair),
      secondPair(secondPair),
      processed(false),
      firstInnerStep(new CSimpleSwapStep(asSimplePoint(firstPair->getFirst()),
                                         asSimplePoint(secondPair->getFirst()))),
      secondInnerStep(new CSimpleSwapStep(asSimplePoint(firstPair->getSecond()),
                                          asSimplePoint(secondPair->getSecond())))
{
}

CStrictPairSwapStep::~CStrictPairSwapStep() {}

data::IComponent* CStrictPairSwapStep::getComponent() const
{
    return firstPair->getComponent();
}

void CStrictPairSwapStep::getChanges(std::vector<NetChange>& changes, bool firstOnly)
{
    // The members stay in their pairs; only the nets show whether the step is applied.
    const std::string& nameA1 = firstPair->getFirst()->getName();
    const std::string& nameA2 = firstPair->getSecond()->getName();
    const std::string& nameB1 = secondPair->getFirst()->getName();
    const std::string& nameB2 = secondPair->getSecond()->getName();
    const std::string& netA = netName(*firstPair);
    const std::string& netB = netName(*secondPair);
    if (processed) {
        changes.push_back(NetChange(netA, {nameA1, nameB1}));
        changes.push_back(NetChange(netA, {nameA2, nameB2}));
    } else {
        changes.push_back(NetChange(netA, {nameB1, nameA1}));
        changes.push_back(NetChange(netA, {nameB2, nameA2}));
    }
    if (firstOnly || netB.empty() || nameA1.empty()) {
        return;
    }
    if (processed) {
        changes.push_back(NetChange(netB, {nameB1, nameA1}));
        changes.push_back(NetChange(netB, {nameB2, nameA2}));
    } else {
        changes.push_back(NetChange(netB, {nameA1, nameB1}));
        changes.push_back(NetChange(netB, {nameA2, nameB2}));
    }
}

bool CStrictPairSwapStep::isValid() const
{
    return firstPair != secondPair;
}

std::string CStrictPairSwapStep::toString()
{
    return "CStrictPairSwapStep: " + statusText(processed) + "S1: " + netName(*firstPair) + " " +
           firstPair->getFirst()->getName() + " " + firstPair->getSecond()->getName() +
           " S2: " + netName(*secondPair) + " " + secondPair->getFirst()->getName() + " " +
           secondPair->getSecond()->getName() + "\n";
}

void CStrictPairSwapStep::apply()
{
    if (!processed) {
        processed = true;
        firstInnerStep->apply();
        secondInnerStep->apply();
        exchangePairNets();
    }
}

void CStrictPairSwapStep::undo()
{
    if (processed) {
        processed = false;
        firstInnerStep->undo();
        secondInnerStep->undo();
        exchangePairNets();
    }
}

boost::shared_ptr<ISwapChecker> CStrictPairSwapStep::getSwapChecker() const
{
    return firstPair->getComponent()->getSwapChecker();
}

void CStrictPairSwapStep::collectPoints(data::PointSetPtr points) const
{
    points->insert(firstPair);
    points->insert(secondPair);
    firstInnerStep->collectPoints(points);
    secondInnerStep->collectPoints(points);
}

SGain CStrictPairSwapStep::getGain() const
{
    SGain gain = firstInnerStep->getGain();
    gain += secondInnerStep->getGain();
    return gain;
}

bool CStrictPairSwapStep::isReal() const
{
    return true;
}

void CStrictPairSwapStep::exchangePairNets()
{
    const int firstNet = firstPair->getNetIndex();
    const int secondNet = secondPair->getNetIndex();
    secondPair->setNetIndex(firstNet);
    firstPair->setNetIndex(secondNet);
}

}  // namespace clientCommunication
}  // namespace dtwst2
