#include "host/SummaryPrinter.h"

#include "tests/host/FakeStep.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using dtwst2::clientCommunication::NetChange;

detwist::StepRecord record(const boost::shared_ptr<detwist::testing::FakeStep>& step,
                           std::vector<NetChange> changes, bool valid = true)
{
    detwist::StepRecord result;
    result.step = step;
    result.valid = valid;
    result.component = "U1";
    result.text = step->toString();
    result.changes = std::move(changes);
    return result;
}

dtwst2::data::SModelStatistics statistics(double length, std::uint32_t crossings)
{
    dtwst2::data::SModelStatistics result;
    result.totalLength = length;
    result.crossingCount = crossings;
    return result;
}

// Each run shows its own statistics before and after, and only the steps it recorded; a step
// that changes nothing is only counted.
TEST(SummaryPrinter, ShowsEachRunsStatisticsAndItsOwnSteps)
{
    std::ostringstream out;
    detwist::SummaryPrinter summary(out);
    detwist::ModelDescription model;
    model.name = "board";
    model.components.resize(2);
    model.connections.resize(1);
    model.runs.resize(2);
    summary.modelBuilt(model, statistics(54, 3));

    boost::shared_ptr<detwist::testing::FakeStep> first(new detwist::testing::FakeStep("first"));
    boost::shared_ptr<detwist::testing::FakeStep> second(new detwist::testing::FakeStep("second"));
    boost::shared_ptr<detwist::testing::FakeStep> idle(new detwist::testing::FakeStep("idle"));
    const detwist::StepRecord firstRecord =
        record(first, {NetChange("N3", {"A1", "A3"}), NetChange("", {"A3", ""})});
    summary.runStarted(1);
    summary.cancelPolled(false);
    summary.stepAllowedAnswered("U1", "first", true);
    summary.stepAllowedAnswered("U1", "other", false);
    summary.stepApplied("U1", "first");
    summary.runFinished(1, true, statistics(30, 0), {firstRecord});

    summary.runStarted(2);
    summary.useUnusedPointsAnswered(true);
    summary.pointUsableAnswered("U1", "B6", false);
    summary.cancelPolled(true);
    summary.runFinished(2, false, statistics(28, 0),
                        {firstRecord, record(second, {NetChange("N1", {"A2", "A1"})}),
                         record(idle, {NetChange("N1", {"A2", "A2"})}, false)});

    EXPECT_EQ(out.str(),
              "model board, FPGA engine: 2 components, 0 points, 1 connection, 2 runs\n"
              "length 54, crossings 3\n"
              "\n"
              "run 1: true\n"
              "  length 54 -> 30, crossings 3 -> 0\n"
              "  checker: 1 allowed, 1 refused; 1 applied, 0 undone\n"
              "  steps recorded: 1\n"
              "    U1: N3 A3 -> A1, (no net) (unnamed) -> A3\n"
              "\n"
              "run 2: false (cancelled)\n"
              "  length 30 -> 28, crossings 0 -> 0\n"
              "  checker: 0 allowed, 0 refused; 0 applied, 0 undone\n"
              "  unused-point pass ran: 1 of 1 unused points found unusable\n"
              "  steps recorded: 2 (1 of them change nothing), and 1 kept from earlier runs\n"
              "    U1: N1 A1 -> A2\n");
}

}  // namespace
