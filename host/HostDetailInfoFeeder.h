#ifndef HOST_HOSTDETAILINFOFEEDER_H
#define HOST_HOSTDETAILINFOFEEDER_H

#include "host/HostEvents.h"
#include "host/RunInProgress.h"
#include "swapengine/interfaces/IDetailInfoFeeder.h"

#include <boost/shared_ptr.hpp>

namespace detwist {

// Cancels the run under way from its poll number cancelAfterPolls + 1 on (polls counted from
// 1 in each run): with cancelAfterPolls 2 the polls answer no, no, yes, yes, ...
class HostDetailInfoFeeder : public dtwst2::clientCommunication::IDetailInfoFeeder {
public:
    HostDetailInfoFeeder(boost::shared_ptr<RunInProgress> run, HostEvents& events);

    bool isCancelled() override;

private:
    boost::shared_ptr<RunInProgress> run_;
    HostEvents& events_;
};

}  // namespace detwist

#endif
