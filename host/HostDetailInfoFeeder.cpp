/*
 * Counts the poll on the shared run before asking whether it is cancelled, so that the count
 * includes the current poll.
 */
#include "host/HostDetailInfoFeeder.h"

namespace detwist {

HostDetailInfoFeeder::HostDetailInfoFeeder(boost::shared_ptr<RunInProgress> run,
                                           HostEvents& events)
    : run_(run), events_(events)
{
}

bool HostDetailInfoFeeder::isCancelled()
{
    ++run_->polls;
    const bool cancelled = run_->isCancelled();
    events_.cancelPolled(cancelled);
    return cancelled;
}

}  // namespace detwist
