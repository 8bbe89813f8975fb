/*
 * Checks that cancellation is counted in polls per run: with a limit of 2 the third poll and the
 * one after it answer yes, and starting the run again resets the count.
 */
#include "host/HostDetailInfoFeeder.h"

#include "host/TracePrinter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using detwist::RunInProgress;
using detwist::RunOptions;

RunOptions cancellingAfter(std::uint64_t polls)
{
    RunOptions options;
    options.cancelAfterPolls = polls;
    return options;
}

// Polls answered in a row, "nny" for no, no, yes.
std::string poll(detwist::HostDetailInfoFeeder& feeder, int count)
{
    std::string answers;
    for (int index = 0; index < count; ++index) {
        answers += feeder.isCancelled() ? 'y' : 'n';
    }
    return answers;
}

TEST(HostDetailInfoFeeder, CancelsAfterTheGivenPollsOfEachRun)
{
    std::ostringstream out;
    detwist::TracePrinter trace(out);
    boost::shared_ptr<RunInProgress> run(new RunInProgress);
    detwist::HostDetailInfoFeeder feeder(run, trace);

    run->start(cancellingAfter(2));
    EXPECT_EQ(poll(feeder, 4), "nnyy");
    // A limit of 0 cancels at the first poll, unlike default options, which hold no limit and
    // leave the run uncancelled.
    run->start(cancellingAfter(0));
    EXPECT_EQ(poll(feeder, 2), "yy");
    run->start(RunOptions());
    EXPECT_EQ(poll(feeder, 3), "nnn");
    run->start(cancellingAfter(1));
    EXPECT_EQ(poll(feeder, 2), "ny");
    // One line is 18 characters, so 36 covers the two polls before the first cancel.
    EXPECT_EQ(out.str().substr(0, 36), "isCancelled -> no\nisCancelled -> no\n");
}

}  // namespace
