#ifndef BENCH_BENCHHOST_H
#define BENCH_BENCHHOST_H

#include "swapengine/interfaces/IConfigurator.h"
#include "swapengine/interfaces/IDetailInfoFeeder.h"
#include "swapengine/interfaces/INotifications.h"
#include "swapengine/interfaces/ISwapChecker.h"

#include <map>
#include <string>

namespace dtwst2 {
namespace bench {

// A host's checker that allows every step and every point, and offers no partners.
class AllowAllChecker : public clientCommunication::ISwapChecker {
public:
    bool isStepAllowed(boost::shared_ptr<clientCommunication::IStep> step) override;
    void notifyStepUndone(boost::shared_ptr<clientCommunication::IStep> step) override;
    void notifyStepApplied(boost::shared_ptr<clientCommunication::IStep> step) override;
    bool isPointUsable(data::CConnectionPointBase* point) override;
    const std::map<double, std::string>& getPartnerCandidates(
        data::CConnectionPointBase* point) override;
    void spareNotification(int argument) override;

private:
    std::map<double, std::string> noPartners_;
};

// The two options of a run, fixed when it is made.
class FixedConfigurator : public clientCommunication::IConfigurator {
public:
    FixedConfigurator(bool useUnusedPoints, bool useCounterpartSteps);
    bool useUnusedPoints() override;
    bool useCounterpartSteps() override;

private:
    bool useUnusedPoints_;
    bool useCounterpartSteps_;
};

class NeverCancelled : public clientCommunication::IDetailInfoFeeder {
public:
    bool isCancelled() override;
};

class SilentNotifications : public clientCommunication::INotifications {};

}  // namespace bench
}  // namespace dtwst2

#endif
