/*
 * Sends a TracePrinter one cancelled run by hand and compares the whole text, in which an empty
 * name in a change line must show as "" so that the line keeps its three fields.
 */
#include "host/TracePrinter.h"

#include "tests/host/FakeStep.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using dtwst2::clientCommunication::NetChange;

detwist::StepRecord record(const std::string& text, std::vector<NetChange> changes)
{
    detwist::StepRecord step;
    step.step.reset(new detwist::testing::FakeStep(text));
    step.text = text;
    step.changes = std::move(changes);
    return step;
}

TEST(TracePrinter, PrintsTheStepListWithEmptyFieldsQuoted)
{
    std::ostringstream out;
    detwist::TracePrinter trace(out);
    dtwst2::data::SModelStatistics statistics;
    statistics.totalLength = 1234.0;
    statistics.crossingCount = 7;
    trace.modelBuilt(detwist::ModelDescription(), detwist::BuiltModel(), statistics, {});
    trace.runStarted(2);
    trace.pointUsableAnswered("U1", "B6", false);
    // The cancelled outcome is traced as a plain false, and the steps are numbered from 1. The
    // first text ends in two spaces and is printed as given, without quotes; the second record has
    // no changes and so no change lines.
    trace.runFinished(2, detwist::RunOutcome::cancelled, statistics, {},
                      {record("CSimpleSwapStep: Processed S1: D0 A1 S2:  ",
                              {NetChange("D0", {"A1", ""}), NetChange("", {"", "A1"})}),
                       record("Fake", {})});
    EXPECT_EQ(out.str(),
              "statistics length=1234 crossings=7\n"
              "run 2\n"
              "U1: isPointUsable B6 -> no\n"
              "result 2 -> false\n"
              "statistics length=1234 crossings=7\n"
              "steps 2\n"
              "step 1: CSimpleSwapStep: Processed S1: D0 A1 S2:  \n"
              "  change D0 A1 \"\"\n"
              "  change \"\" \"\" A1\n"
              "step 2: Fake\n");
}

}  // namespace
