/*
 * Checks that the configurator reads its answers from the shared run at each question and traces
 * them: one configurator is asked before and after the run is restarted with the two flags
 * swapped.
 */
#include "host/HostConfigurator.h"

#include "host/TracePrinter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using detwist::RunInProgress;
using detwist::RunOptions;

TEST(HostConfigurator, AnswersTheOptionsOfTheRunUnderWay)
{
    std::ostringstream out;
    detwist::TracePrinter trace(out);
    boost::shared_ptr<RunInProgress> run(new RunInProgress);
    detwist::HostConfigurator configurator(run, trace);

    RunOptions options;
    options.useUnusedPoints = true;
    run->start(options);
    EXPECT_TRUE(configurator.useUnusedPoints());
    EXPECT_FALSE(configurator.useCounterpartSteps());
    options.useUnusedPoints = false;
    options.useCounterpartSteps = true;
    // Restarting the same run object must be enough; a configurator that copied the options when
    // built would fail the second round.
    run->start(options);
    EXPECT_FALSE(configurator.useUnusedPoints());
    EXPECT_TRUE(configurator.useCounterpartSteps());
    EXPECT_EQ(out.str(),
              "useUnusedPoints -> yes\nuseCounterpartSteps -> no\n"
              "useUnusedPoints -> no\nuseCounterpartSteps -> yes\n");
}

}  // namespace
