#ifndef SWAPENGINE_FAKES_CFAKESWAPCHECKER_H
#define SWAPENGINE_FAKES_CFAKESWAPCHECKER_H

#include "swapengine/interfaces/ISwapChecker.h"

namespace dtwst2 {
namespace fakeObjects {

// The checker of a fake step: allows nothing, ignores every notification and knows no
// partner candidates.
class CFakeSwapChecker : public clientCommunication::ISwapChecker {
public:
    bool isStepAllowed(boost::shared_ptr<clientCommunication::IStep> step) override;
    void notifyStepUndone(boost::shared_ptr<clientCommunication::IStep> step) override;
    void notifyStepApplied(boost::shared_ptr<clientCommunication::IStep> step) override;
    bool isPointUsable(data::CConnectionPointBase* point) override;
    // One empty map, shared by every fake checker.
    const std::map<double, std::string>& getPartnerCandidates(
        data::CConnectionPointBase* point) override;
    void spareNotification(int argument) override;
};

}  // namespace fakeObjects
}  // namespace dtwst2

#endif
