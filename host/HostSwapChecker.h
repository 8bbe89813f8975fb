#ifndef HOST_HOSTSWAPCHECKER_H
#define HOST_HOSTSWAPCHECKER_H

#include "host/HostEvents.h"
#include "host/ModelDescription.h"
#include "swapengine/interfaces/ISwapChecker.h"

#include <map>
#include <string>

namespace detwist {

// The swap checker of one component, answering by the rules of its model file entry and
// telling every question and notification to the host's events.
class HostSwapChecker : public dtwst2::clientCommunication::ISwapChecker {
public:
    HostSwapChecker(std::string componentName, CheckerRules rules, HostEvents& events);

    // No when a net change of the step names a locked point as its new or old point (asked
    // only when points are locked); else, with keepPairs, no when the step is a simple
    // exchange and either of its points holds a net of a pair member; else no when FNV-1a-32
    // of the step's text modulo refuseHash is 0; else yes.
    bool isStepAllowed(boost::shared_ptr<dtwst2::clientCommunication::IStep> step) override;
    void notifyStepUndone(boost::shared_ptr<dtwst2::clientCommunication::IStep> step) override;
    void notifyStepApplied(boost::shared_ptr<dtwst2::clientCommunication::IStep> step) override;
    // No for a point whose name is listed as unusable.
    bool isPointUsable(dtwst2::data::CConnectionPointBase* point) override;
    // The candidates listed under the point's name, an empty map for a point not listed; each
    // map lives as long as the checker.
    const std::map<double, std::string>& getPartnerCandidates(
        dtwst2::data::CConnectionPointBase* point) override;
    void spareNotification(int argument) override;

private:
    bool touchesLockedPoint(dtwst2::clientCommunication::IStep& step) const;
    // A simple exchange would move one member of a pair alone.
    bool splitsPair(dtwst2::clientCommunication::IStep& step, const std::string& text) const;
    bool isRefusedByHash(const std::string& text) const;

    std::string componentName_;
    CheckerRules rules_;
    HostEvents& events_;
    const std::map<double, std::string> noCandidates_;
};

}  // namespace detwist

#endif
