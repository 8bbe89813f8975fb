/*
 * Feeds a SummaryPrinter hand-made events and compares the text it leaves in a string stream; no
 * engine takes part. The helpers build the step records, statistics and model states passed in.
 * modelBuilt comes first, as it supplies the figures and nets that run 1 starts from; the
 * checker's answers of a run then go between its runStarted and runFinished. What one run ends
 * with is what the next is measured against.
 */
#include "host/SummaryPrinter.h"

#include "tests/host/FakeStep.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using dtwst2::clientCommunication::NetChange;

// The record shares the step but takes its text at this moment. Passing one record in the lists of
// two runs stands for a step that is still there from the earlier run.
detwist::StepRecord record(const boost::shared_ptr<detwist::testing::FakeStep>& step,
                           std::vector<NetChange> changes, bool valid = true)
{
    detwist::StepRecord result;
    result.step = step;
    result.valid = valid;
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

// "U1" with the points A1, A2, ... holding the nets in turn; "" is no net.
detwist::ComponentState componentNets(const std::string& component,
                                      const std::vector<std::string>& nets)
{
    detwist::ComponentState result{component, {}};
    for (std::size_t index = 0; index < nets.size(); ++index) {
        detwist::PointState point;
        point.point = "A" + std::to_string(index + 1);
        point.net = nets[index];
        result.points.push_back(point);
    }
    return result;
}

detwist::ModelState modelState(std::vector<detwist::ComponentState> components)
{
    // States start without an overlong connection; a test that wants the line about lengths sets
    // the flag on the result.
    return detwist::ModelState{std::move(components), false};
}

// Each run shows its own statistics before and after, the nets that end it on other points
// and the number of steps it recorded, never their changes as read after the run. A net held
// by several points names only the points it left and reached.
TEST(SummaryPrinter, ShowsEachRunsStatisticsMovesAndStepCount)
{
    std::ostringstream out;
    detwist::SummaryPrinter summary(out);
    detwist::ModelDescription model;
    model.name = "board";
    // The heading counts what this description holds, not the states below: two components without
    // points give "2 components, 0 points", although U1 has six points in built.
    model.components.resize(2);
    model.connections.resize(1);
    model.runs.resize(2);
    // GND is on A4 and A5 before, on A5 and A6 after. A5 is in both and drops out, which leaves
    // GND A4 -> A6. J1 stays as it was and gets no line.
    const detwist::ModelState built = modelState(
        {componentNets("U1", {"N1", "N2", "", "GND", "GND", ""}), componentNets("J1", {""})});
    const detwist::ModelState afterFirst = modelState(
        {componentNets("U1", {"N2", "N1", "", "", "GND", "GND"}), componentNets("J1", {""})});
    summary.modelBuilt(model, detwist::BuiltModel(), statistics(54, 3), built);

    boost::shared_ptr<detwist::testing::FakeStep> first(new detwist::testing::FakeStep("first"));
    boost::shared_ptr<detwist::testing::FakeStep> second(new detwist::testing::FakeStep("second"));
    boost::shared_ptr<detwist::testing::FakeStep> idle(new detwist::testing::FakeStep("idle"));
    // N3 is in neither state, so moves taken from the records instead of the states would put its
    // name into the text and fail the comparison.
    const detwist::StepRecord firstRecord =
        record(first, {NetChange("N3", {"A1", "A3"}), NetChange("", {"A3", ""})});
    summary.runStarted(1);
    summary.cancelPolled(false);
    summary.stepAllowedAnswered("U1", "first", true);
    summary.stepAllowedAnswered("U1", "other", false);
    summary.stepApplied("U1", "first");
    summary.runFinished(1, detwist::RunOutcome::finished, statistics(30, 0), afterFirst,
                        {firstRecord});

    summary.runStarted(2);
    // Run 1 has no such answer and no line about the pass. Repeated questions count again: B6, B7,
    // B6 make 3 questions and 2 answers of no, though B6 is the one point refused.
    summary.useUnusedPointsAnswered(true);
    summary.pointUsableAnswered("U1", "B6", false);
    summary.pointUsableAnswered("U1", "B7", true);
    summary.pointUsableAnswered("U1", "B6", false);
    summary.cancelPolled(true);
    // Run 2 ends in the state it started from, so no net is on another point, even though second's
    // record tells of a change. Of the three records, firstRecord was in run 1's list and counts
    // as kept; the other two are new, and idle, going from A2 to A2, is the one that changes
    // nothing.
    summary.runFinished(2, detwist::RunOutcome::cancelled, statistics(28, 0), afterFirst,
                        {firstRecord, record(second, {NetChange("N1", {"A2", "A1"})}),
                         record(idle, {NetChange("N1", {"A2", "A2"})}, false)});

    EXPECT_EQ(out.str(),
              "model board, FPGA engine: 2 components, 0 points, 1 connection, 2 runs\n"
              "length 54, crossings 3\n"
              "\n"
              "run 1: true (crossings did not grow)\n"
              "  length 54 -> 30, crossings 3 -> 0\n"
              "  checker: 1 allowed, 1 refused; 1 applied, 0 undone\n"
              "  nets on other points:\n"
              "    U1: N1 A1 -> A2, N2 A2 -> A1, GND A4 -> A6\n"
              "  steps recorded: 1\n"
              "\n"
              "run 2: false (cancelled)\n"
              "  length 30 -> 28, crossings 0 -> 0\n"
              "  checker: 0 allowed, 0 refused; 0 applied, 0 undone\n"
              "  unused-point pass ran: 3 isPointUsable questions, 2 answered no (each round asks "
              "about every unused point, per isDiffOnly group)\n"
              "  nets on other points: none\n"
              "  steps recorded: 2 (1 of them change nothing), and 1 kept from earlier runs\n");
}

// A side without a point is left empty; a name that would make the line ambiguous is quoted as
// in JSON; pins without a net whose connections moved are listed; a length past the counted
// range is told.
TEST(SummaryPrinter, WritesEveryMoveSoThatItReadsBack)
{
    std::ostringstream out;
    detwist::SummaryPrinter summary(out);
    detwist::ModelDescription model;
    model.name = "odd, board";
    model.runs.resize(1);
    // N1 goes from the first point to "P 1", and the pair net DP from A3 and A4 to the fifth and
    // sixth points. A3 holds both a net and a pair net, so it appears in two moves.
    detwist::ComponentState before = componentNets("U 2", {"N1", "", "a->b", "", "", ""});
    before.points[1].point = "P 1";
    before.points[2].pairNet = "DP";
    before.points[3].pairNet = "DP";
    before.points[4].point = "J\"1";
    detwist::ComponentState after = before;
    after.points[0].net = "";
    after.points[1].net = "N1";
    // This net reaches no other point, so its move ends at the arrow. The quotes keep the arrow
    // inside the name apart from the one between the sides.
    after.points[2].net = "";
    after.points[2].pairNet = "";
    after.points[3].pairNet = "";
    after.points[4].pairNet = "DP";
    after.points[5].pairNet = "DP";
    // Only compared, never followed.
    static const int anyConnection = 0;
    const auto* const wire = reinterpret_cast<const dtwst2::data::CConnection*>(&anyConnection);
    detwist::ComponentState netless = componentNets("J1", {"", "", ""});
    netless.points[1].point = "b\\c";
    detwist::ComponentState rewired = netless;
    // Two of J1's three points gain a connection; the third has none before or after and is left
    // out.
    rewired.points[0].connections = {wire};
    rewired.points[1].connections = {wire};
    summary.modelBuilt(model, detwist::BuiltModel(), statistics(10, 0),
                       modelState({before, netless}));
    summary.runStarted(1);
    detwist::ModelState end = modelState({after, rewired});
    end.hasOverlongConnection = true;
    summary.runFinished(1, detwist::RunOutcome::finished, statistics(8, 0), end, {});
    EXPECT_EQ(out.str(),
              "model \"odd, board\", FPGA engine: 0 components, 0 points, 0 connections, 1 run\n"
              "length 10, crossings 0\n"
              "\n"
              "run 1: true (crossings did not grow)\n"
              "  length 10 -> 8, crossings 0 -> 0\n"
              "  lengths: at least one connection is longer than 2147483647 units and is counted "
              "as that\n"
              "  checker: 0 allowed, 0 refused; 0 applied, 0 undone\n"
              "  nets on other points:\n"
              "    \"U 2\": N1 A1 -> \"P 1\", \"a->b\" A3 ->, DP A3 A4 -> \"J\\\"1\" A6\n"
              "  connections moved at points without a net:\n"
              "    J1: A1 \"b\\\\c\"\n"
              "  steps recorded: 0\n");
}

// The engine answers false without a reason; the host tells the one it knows.
TEST(SummaryPrinter, TellsWhyEachRunAnsweredAsItDid)
{
    const struct {
        detwist::RunOutcome outcome;
        const char* line;
    } cases[] = {
        {detwist::RunOutcome::finished, "run 1: true (crossings did not grow)\n"},
        {detwist::RunOutcome::crossingsGrew, "run 1: false (crossings grew, step list emptied)\n"},
        {detwist::RunOutcome::cancelled, "run 1: false (cancelled)\n"},
        {detwist::RunOutcome::failed,
         "run 1: false (the engine stopped on an error inside the run)\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.line);
        std::ostringstream out;
        detwist::SummaryPrinter summary(out);
        detwist::ModelDescription model;
        model.runs.resize(1);
        summary.modelBuilt(model, detwist::BuiltModel(), statistics(10, 2), modelState({}));
        summary.runStarted(1);
        summary.runFinished(1, row.outcome, statistics(10, 2), modelState({}), {});
        // The leading line feeds check the blank line before the run as well. The crossings stay
        // at 2 in every row, so the wording follows the outcome and not the figures: crossingsGrew
        // is told as grown all the same.
        EXPECT_NE(out.str().find("\n\n" + std::string(row.line)), std::string::npos) << out.str();
    }
}

}  // namespace
