/*
 * Stands in for the host that an engine expects, with answers that never vary during a run: steps
 * and points are allowed, notifications are dropped, the options stay as constructed and nothing
 * is cancelled.
 */
#include "bench/BenchHost.h"

namespace dtwst2 {
namespace bench {

bool AllowAllChecker::isStepAllowed(boost::shared_ptr<clientCommunication::IStep>)
{
    return true;
}

void AllowAllChecker::notifyStepUndone(boost::shared_ptr<clientCommunication::IStep>) {}

void AllowAllChecker::notifyStepApplied(boost::shared_ptr<clientCommunication::IStep>) {}

bool AllowAllChecker::isPointUsable(data::CConnectionPointBase*)
{
    return true;
}

const std::map<double, std::string>& AllowAllChecker::getPartnerCandidates(
    data::CConnectionPointBase*)
{
    // The result is a reference, so the empty map is a member: it has to outlive the call.
    return noPartners_;
}

void AllowAllChecker::spareNotification(int) {}

FixedConfigurator::FixedConfigurator(bool useUnusedPoints, bool useCounterpartSteps)
    : useUnusedPoints_(useUnusedPoints), useCounterpartSteps_(useCounterpartSteps)
{
}

bool FixedConfigurator::useUnusedPoints()
{
    return useUnusedPoints_;
}

bool FixedConfigurator::useCounterpartSteps()
{
    return useCounterpartSteps_;
}

bool NeverCancelled::isCancelled()
{
    return false;
}

}  // namespace bench
}  // namespace dtwst2
