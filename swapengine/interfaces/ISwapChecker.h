#ifndef SWAPENGINE_INTERFACES_ISWAPCHECKER_H
#define SWAPENGINE_INTERFACES_ISWAPCHECKER_H

#include "geometry/Export.h"
#include "swapengine/interfaces/Forward.h"
#include "swapengine/interfaces/IStep.h"

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>

namespace dtwst2 {
namespace clientCommunication {

// The host's judge of one component's exchanges.
class DTWST2_API ISwapChecker {
public:
    ISwapChecker();
    ISwapChecker(const ISwapChecker& other);
    ISwapChecker& operator=(const ISwapChecker& other);
    virtual ~ISwapChecker();

    virtual bool isStepAllowed(boost::shared_ptr<IStep> step) = 0;
    virtual void notifyStepUndone(boost::shared_ptr<IStep> step) = 0;
    virtual void notifyStepApplied(boost::shared_ptr<IStep> step) = 0;
    virtual bool isPointUsable(data::CConnectionPointBase* point) = 0;
    // Ranked names of points a pair may be completed with; read in ascending key order. The
    // map must stay valid until the call that asked for it has returned.
    virtual const std::map<double, std::string>& getPartnerCandidates(
        data::CConnectionPointBase* point) = 0;
    // Never called.
    virtual void spareNotification(int argument) = 0;
};

}  // namespace clientCommunication
}  // namespace dtwst2

#endif
