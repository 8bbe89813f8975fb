/*
 * Gives the engine a checker that never objects: each question is answered with true or an empty
 * map, and the notifications are ignored, so no state changes between calls.
 */
#ifndef CONSUMER_ALLOWALL_H
#define CONSUMER_ALLOWALL_H

#include "swapengine/interfaces/ISwapChecker.h"

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>

// The host's swap checker of both programs: it allows every step and offers no partners.
class AllowAll : public dtwst2::clientCommunication::ISwapChecker {
public:
    bool isStepAllowed(boost::shared_ptr<dtwst2::clientCommunication::IStep>) override
    {
        return true;
    }
    void notifyStepUndone(boost::shared_ptr<dtwst2::clientCommunication::IStep>) override {}
    void notifyStepApplied(boost::shared_ptr<dtwst2::clientCommunication::IStep>) override {}
    bool isPointUsable(dtwst2::data::CConnectionPointBase*) override { return true; }
    const std::map<double, std::string>& getPartnerCandidates(
        dtwst2::data::CConnectionPointBase*) override
    {
        return noPartners_;
    }
    void spareNotification(int) override {}

private:
    // A member because getPartnerCandidates returns a reference, which stays valid as long as the
    // checker lives. Nothing fills it.
    std::map<double, std::string> noPartners_;
};

#endif
