/*
 * Refuses every step and point and drops every notification, so a step judged by this checker is
 * never allowed.
 */
#include "swapengine/fakes/CFakeSwapChecker.h"

namespace dtwst2 {
namespace fakeObjects {

bool CFakeSwapChecker::isStepAllowed(boost::shared_ptr<clientCommunication::IStep>)
{
    return false;
}

void CFakeSwapChecker::notifyStepUndone(boost::shared_ptr<clientCommunication::IStep>) {}

void CFakeSwapChecker::notifyStepApplied(boost::shared_ptr<clientCommunication::IStep>) {}

bool CFakeSwapChecker::isPointUsable(data::CConnectionPointBase*)
{
    return false;
}

const std::map<double, std::string>& CFakeSwapChecker::getPartnerCandidates(
    data::CConnectionPointBase*)
{
    // Static because the result is a reference: a local map would be gone before the caller could
    // read it.
    static const std::map<double, std::string> noCandidates;
    return noCandidates;
}

void CFakeSwapChecker::spareNotification(int) {}

}  // namespace fakeObjects
}  // namespace dtwst2
