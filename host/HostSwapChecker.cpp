/*
 * Decides for one component whether a step or a point may be used, by the rules given at
 * construction, and reports these answers and each step applied or undone to the events under the
 * component's name. A step is refused when it touches a locked point, splits a pair or falls to
 * the hash rule.
 */
#include "host/HostSwapChecker.h"

#include "host/StepText.h"
#include "swapengine/model/CConnectionPointBase.h"

#include <vector>

namespace detwist {

using dtwst2::clientCommunication::IStep;
using dtwst2::clientCommunication::NetChange;

namespace {

std::vector<NetChange> changesOf(IStep& step)
{
    std::vector<NetChange> changes;
    step.getChanges(changes, false);
    return changes;
}

}  // namespace

HostSwapChecker::HostSwapChecker(std::string componentName, CheckerRules rules,
                                 HostEvents& events)
    : componentName_(std::move(componentName)), rules_(std::move(rules)), events_(events)
{
}

bool HostSwapChecker::isStepAllowed(boost::shared_ptr<IStep> step)
{
    // The text comes first: for some steps it is what asks for partner candidates.
    const std::string text = stepText(*step);
    const bool allowed =
        !touchesLockedPoint(*step) && !splitsPair(*step, text) && !isRefusedByHash(text);
    events_.stepAllowedAnswered(componentName_, text, allowed);
    return allowed;
}

bool HostSwapChecker::touchesLockedPoint(IStep& step) const
{
    // With nothing locked, the step is not even asked for its changes.
    if (rules_.locked.empty()) {
        return false;
    }
    for (const NetChange& change : changesOf(step)) {
        if (rules_.locked.count(change.second.first) > 0 ||
            rules_.locked.count(change.second.second) > 0) {
            return true;
        }
    }
    return false;
}

bool HostSwapChecker::splitsPair(IStep& step, const std::string& text) const
{
    // A step of another kind is never held to split a pair.
    if (!rules_.keepPairs || !isStepOfKind(text, "CSimpleSwapStep")) {
        return false;
    }
    const auto nets = simpleStepNets(step, text);
    // A text this checker cannot read is kept from splitting a pair too.
    return !nets || rules_.pairMemberNets.count(nets->first) > 0 ||
           rules_.pairMemberNets.count(nets->second) > 0;
}

bool HostSwapChecker::isRefusedByHash(const std::string& text) const
{
    // Refuses the texts whose hash is a multiple of refuseHash, so equal texts get equal answers:
    // with 4, a hash of 12 is refused and 13 passes, while 1 refuses every text. The value must
    // not be 0, as it is the divisor.
    return rules_.refuseHash && fnv1a32(text) % *rules_.refuseHash == 0;
}

void HostSwapChecker::notifyStepUndone(boost::shared_ptr<IStep> step)
{
    const std::string text = stepText(*step);
    events_.stepUndone(componentName_, text);
}

void HostSwapChecker::notifyStepApplied(boost::shared_ptr<IStep> step)
{
    const std::string text = stepText(*step);
    events_.stepApplied(componentName_, text);
}

bool HostSwapChecker::isPointUsable(dtwst2::data::CConnectionPointBase* point)
{
    const std::string& name = point->getName();
    const bool usable = rules_.unusable.count(name) == 0;
    events_.pointUsableAnswered(componentName_, name, usable);
    return usable;
}

const std::map<double, std::string>& HostSwapChecker::getPartnerCandidates(
    dtwst2::data::CConnectionPointBase* point)
{
    const auto found = rules_.partners.find(point->getName());
    // A name without an entry gets the empty-handed member noCandidates_ and not a local map,
    // because the caller receives a reference that has to outlast the call.
    return found == rules_.partners.end() ? noCandidates_ : found->second;
}

void HostSwapChecker::spareNotification(int) {}

}  // namespace detwist
