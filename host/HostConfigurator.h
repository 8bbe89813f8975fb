#ifndef HOST_HOSTCONFIGURATOR_H
#define HOST_HOSTCONFIGURATOR_H

#include "host/HostEvents.h"
#include "host/RunInProgress.h"
#include "swapengine/interfaces/IConfigurator.h"

#include <boost/shared_ptr.hpp>

namespace detwist {

// Answers the engine's two options from the run under way.
class HostConfigurator : public dtwst2::clientCommunication::IConfigurator {
public:
    HostConfigurator(boost::shared_ptr<const RunInProgress> run, HostEvents& events);

    bool useUnusedPoints() override;
    bool useCounterpartSteps() override;

private:
    boost::shared_ptr<const RunInProgress> run_;
    HostEvents& events_;
};

}  // namespace detwist

#endif
