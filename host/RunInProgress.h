#ifndef HOST_RUNINPROGRESS_H
#define HOST_RUNINPROGRESS_H

#include "host/ModelDescription.h"

#include <cstdint>

namespace detwist {

// The options of the run under way and its cancel polls so far, shared by the configurator
// and the detail-information feeder, which the engine keeps for all runs.
struct RunInProgress {
    void start(const RunOptions& runOptions)
    {
        options = runOptions;
        polls = 0;
    }

    // Whether the feeder has answered the run's polls with yes: from the poll after
    // cancelAfterPolls on.
    bool isCancelled() const
    {
        return options.cancelAfterPolls && polls > *options.cancelAfterPolls;
    }

    RunOptions options;
    std::uint64_t polls = 0;
};

}  // namespace detwist

#endif
