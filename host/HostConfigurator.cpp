/*
 * Answers two yes-or-no questions from the options of the run, and reports each answer to the
 * events before the caller gets it.
 */
#include "host/HostConfigurator.h"

namespace detwist {

HostConfigurator::HostConfigurator(boost::shared_ptr<const RunInProgress> run, HostEvents& events)
    : run_(run), events_(events)
{
}

bool HostConfigurator::useUnusedPoints()
{
    const bool answer = run_->options.useUnusedPoints;
    events_.useUnusedPointsAnswered(answer);
    return answer;
}

bool HostConfigurator::useCounterpartSteps()
{
    const bool answer = run_->options.useCounterpartSteps;
    events_.useCounterpartStepsAnswered(answer);
    return answer;
}

}  // namespace detwist
