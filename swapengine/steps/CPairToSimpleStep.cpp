#include "swapengine/steps/CPairToSimpleStep.h"

#include "swapengine/model/CComponent.h"
#include "swapengine/steps/asSimplePoint.h"
#include "swapengine/steps/stepTexts.h"

namespace dtwst2 {
namespace clientCommunication {

CPairToSimpleStep::CPairToSimpleStep(data::CPairConnectionPoint* pairPoint,
                                     data::CConnectionPoint* simplePoint)
    : pairPoint(pairPoint),
      simplePoint(simplePoint),
      partnerPoint(nullptr),
      processed(false),
      performable(true)
{
}

CPairToSimpleStep::~CPairToSimpleStep() {}

data::IComponent* CPairToSimpleStep::getComponent() const
{
    return pairPoint->getComponent();
}

void CPairToSimpleStep::getChanges(std::vector<NetChange>& changes, bool)
{
    const std::string& net = netName(*pairPoint);
    const std::string& first = pairPoint->getFirst()->getName();
    const std::string& second = pairPoint->getSecond()->getName();
    const std::string& simple = simplePoint->getName();
    const std::string candidate = firstCandidateName();
    if (processed) {
        changes.push_back(NetChange(net, {first, simple}));
        changes.push_back(NetChange(net, {second, candidate}));
    } else {
        changes.push_back(NetChange(net, {simple, first}));
        changes.push_back(NetChange(net, {candidate, second}));
    }
}

bool CPairToSimpleStep::isValid() const
{
    return (firstInnerStep && firstInnerStep->isValid()) ||
           (secondInnerStep && secondInnerStep->isValid());
}

std::string CPairToSimpleStep::toString()
{
    return "CPairToSimpleStep: " + statusText(processed) + "S1: " + netName(*pairPoint) + " " +
           pairPoint->getFirst()->getName() + " " + pairPoint->getSecond()->getName() +
           " S2: NO P2: " + simplePoint->getName() + " " + firstCandidateName() + "\n";
}

void CPairToSimpleStep::apply()
{
    if (canExchange() && !processed) {
        processed = true;
        firstInnerStep->apply();
        secondInnerStep->apply();
        exchangeMembership();
    }
}

void CPairToSimpleStep::undo()
{
    if (canExchange() && processed) {
        processed = false;
        firstInnerStep->undo();
        secondInnerStep->undo();
        exchangeMembership();
    }
}

boost::shared_ptr<ISwapChecker> CPairToSimpleStep::getSwapChecker() const
{
    return pairPoint->getComponent()->getSwapChecker();
}

void CPairToSimpleStep::collectPoints(data::PointSetPtr points) const
{
    points->insert(pairPoint);
    points->insert(simplePoint);
    collectInnerPoints(points);
}

SGain CPairToSimpleStep::getGain() const
{
    SGain gain;
    if (firstInnerStep) {
        gain += firstInnerStep->getGain();
    }
    if (secondInnerStep) {
        gain += secondInnerStep->getGain();
    }
    return gain;
}

bool CPairToSimpleStep::isReal() const
{
    return performable;
}

void CPairToSimpleStep::prepare()
{
    firstInnerStep.reset(new CSimpleSwapStep(asSimplePoint(pairPoint->getFirst()), simplePoint));
    const std::map<double, std::string>& candidates = findPartnerCandidates();
    if (candidates.empty()) {
        performable = false;
        return;
    }
    partnerPoint = findPartner(candidates.begin()->second);
    // The simple point must be free to join the pair, like the partner.
    if (isUsablePartner(partnerPoint) && !simplePoint->getPair()) {
        secondInnerStep.reset(
            new CSimpleSwapStep(asSimplePoint(pairPoint->getSecond()), partnerPoint));
    } else {
        performable = false;
    }
}

const std::map<double, std::string>& CPairToSimpleStep::findPartnerCandidates()
{
    return pairPoint->getComponent()->getSwapChecker()->getPartnerCandidates(simplePoint);
}

void CPairToSimpleStep::collectInnerPoints(data::PointSetPtr points) const
{
    if (firstInnerStep) {
        firstInnerStep->collectPoints(points);
    }
    if (secondInnerStep) {
        secondInnerStep->collectPoints(points);
    }
}

void CPairToSimpleStep::appendInnerChanges(std::vector<NetChange>& changes, bool firstOnly)
{
    if (firstInnerStep) {
        firstInnerStep->getChanges(changes, firstOnly);
    }
    if (secondInnerStep) {
        secondInnerStep->getChanges(changes, firstOnly);
    }
}

bool CPairToSimpleStep::canExchange() const
{
    return performable && secondInnerStep;
}

std::string CPairToSimpleStep::firstCandidateName()
{
    const std::map<double, std::string>& candidates = findPartnerCandidates();
    return candidates.empty() ? std::string() : candidates.begin()->second;
}

data::CConnectionPoint* CPairToSimpleStep::findPartner(const std::string& name) const
{
    // Only the library's own component files points by name.
    const data::CComponent* component = dynamic_cast<data::CComponent*>(getComponent());
    return component ? asSimplePoint(component->findConnectionPoint(name)) : nullptr;
}

bool CPairToSimpleStep::isUsablePartner(const data::CConnectionPoint* partner) const
{
    // A member of a pair would end up listed by two pairs, and the simple point itself would
    // become both members of this one.
    return partner && partner->isUnused() && !partner->getPair() && partner != simplePoint;
}

void CPairToSimpleStep::tradeMembership(data::CConnectionPoint*& outsider, bool firstMember)
{
    data::CConnectionPointBase* member = firstMember ? pairPoint->getFirst() : pairPoint->getSecond();
    data::CPairConnectionPoint* outsiderPair = outsider->getPair();
    outsider->setPair(member->getPair());
    member->setPair(outsiderPair);
    if (firstMember) {
        pairPoint->setFirst(outsider);
    } else {
        pairPoint->setSecond(outsider);
    }
    outsider = asSimplePoint(member);
}

void CPairToSimpleStep::exchangeMembership()
{
    tradeMembership(simplePoint, true);
    tradeMembership(partnerPoint, false);
}

}  // namespace clientCommunication
}  // namespace dtwst2
