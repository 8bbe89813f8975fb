/*
 * Prints each run as a comparison of the model before and after it, together with counts of the
 * callbacks heard in between. modelBuilt stores the first statistics and state, runStarted clears
 * the counts, the callbacks raise them, and runFinished prints and then stores its own reading as
 * the base of the next run. So modelBuilt must come before the first runFinished, and runStarted
 * before the callbacks of its run. The set of steps already counted lives as long as the printer,
 * across runs.
 */
#include "host/SummaryPrinter.h"

#include "host/NetMoves.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace detwist {

namespace {

// A long list of moves goes on several lines, each headed by its component.
const std::size_t movesPerLine = 8;

const char* flavourName(Flavour flavour)
{
    return flavour == Flavour::kxb ? "KXB" : "FPGA";
}

// "1 run", "2 runs".
std::string counted(std::size_t count, const std::string& noun)
{
    // Only a count of one takes the bare noun: 0 gives "0 runs".
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// A name as it reads back from a line: in double quotes, escaped as in JSON, when it holds a
// space, a comma, a double quote, a backslash or an arrow.
std::string shown(const std::string& name)
{
    // These characters also separate names in the printed lists: unquoted, a point "A 1" would
    // read as two points, and a net "X,Y" as the end of one move and the start of another. An
    // empty name is not quoted and prints as nothing.
    const bool ambiguous = name.find_first_of(" ,\"\\") != std::string::npos ||
                           name.find("->") != std::string::npos;
    return ambiguous ? nlohmann::json(name).dump() : name;
}

// " B2 B5": each of the names shown, a space before each.
std::string nameList(const std::vector<std::string>& names)
{
    // An empty list gives an empty text, so a net that reached no point ends in "->" with nothing
    // after it.
    std::string list;
    for (const std::string& name : names) {
        list += " " + shown(name);
    }
    return list;
}

// "D0 B2 -> B5", "N1 -> P11" for a net that left no point.
std::string moveText(const NetMove& move)
{
    return shown(move.net) + nameList(move.left) + " ->" + nameList(move.reached);
}

// The engine's answer and why: "true (crossings did not grow)".
const char* resultText(RunOutcome outcome)
{
    switch (outcome) {
    case RunOutcome::finished:
        return "true (crossings did not grow)";
    case RunOutcome::crossingsGrew:
        return "false (crossings grew, step list emptied)";
    case RunOutcome::cancelled:
        return "false (cancelled)";
    case RunOutcome::failed:
        // Leaves the switch for the return below it, which also gives the function a result for a
        // value outside the enumerators.
        break;
    }
    return "false (the engine stopped on an error inside the run)";
}

std::size_t pointCount(const ModelDescription& model)
{
    std::size_t count = 0;
    for (const ComponentDescription& component : model.components) {
        count += component.points.size();
    }
    return count;
}

}  // namespace

// The stream is held by reference and must outlive the printer.
SummaryPrinter::SummaryPrinter(std::ostream& out) : out_(out) {}

void SummaryPrinter::modelBuilt(const ModelDescription& model, const BuiltModel&,
                                const dtwst2::data::SModelStatistics& statistics,
                                const ModelState& state)
{
    out_ << "model " << (model.name.empty() ? "(unnamed)" : shown(model.name)) << ", " << flavourName(model.flavour)
         << " engine: " << counted(model.components.size(), "component") << ", "
         << counted(pointCount(model), "point") << ", "
         << counted(model.connections.size(), "connection") << ", "
         << counted(model.runs.size(), "run") << '\n';
    out_ << "length " << lengthText(statistics.totalLength) << ", crossings "
         << statistics.crossingCount << '\n';
    // The base for the first run's "before" figures and for its net moves.
    lastStatistics_ = statistics;
    lastState_ = state;
}

void SummaryPrinter::runStarted(int)
{
    // Only the counts belong to a single run; the last statistics, the last state and the steps
    // seen carry over.
    counts_ = RunCounts();
}

void SummaryPrinter::runFinished(int number, RunOutcome outcome,
                                 const dtwst2::data::SModelStatistics& statistics,
                                 const ModelState& state, const std::vector<StepRecord>& steps)
{
    out_ << "\nrun " << number << ": " << resultText(outcome) << '\n';
    out_ << "  length " << lengthText(lastStatistics_.totalLength) << " -> "
         << lengthText(statistics.totalLength) << ", crossings " << lastStatistics_.crossingCount
         << " -> " << statistics.crossingCount << '\n';
    // The line above shows both lengths, so an overlong connection in either reading calls for the
    // note.
    if (lastState_.hasOverlongConnection || state.hasOverlongConnection) {
        out_ << "  lengths: at least one connection is longer than 2147483647 units and is "
                "counted as that\n";
    }
    printCounts();
    printMoves(state);
    printRewiredPoints(state);
    printSteps(steps);
    // Stored last, since the prints above read the old values: set earlier, the state would be
    // compared with itself and no move would show.
    lastStatistics_ = statistics;
    lastState_ = state;
}

void SummaryPrinter::printCounts() const
{
    out_ << "  checker: " << counts_.stepsAllowed << " allowed, " << counts_.stepsRefused
         << " refused; " << counts_.stepsApplied << " applied, " << counts_.stepsUndone
         << " undone\n";
    // The pass can run without a single isPointUsable question; the line then ends without the
    // figures.
    if (counts_.unusedPointPass) {
        out_ << "  unused-point pass ran";
        if (counts_.usableQuestions > 0) {
            out_ << ": " << counts_.usableQuestions << " isPointUsable questions, "
                 << counts_.unusableAnswers << " answered no (each round asks about every "
                 << "unused point, per isDiffOnly group)";
        }
        out_ << '\n';
    }
}

void SummaryPrinter::printMoves(const ModelState& state) const
{
    std::string lines;
    // Components are matched by index, so the stored state must have at least as many as this one,
    // in the same order.
    for (std::size_t index = 0; index < state.components.size(); ++index) {
        const ComponentState& component = state.components[index];
        const std::vector<NetMove> moves = netMoves(lastState_.components[index], component);
        // 19 moves give lines of 8, 8 and 3, each headed by the component's name; a component
        // without moves gives no line.
        for (std::size_t first = 0; first < moves.size(); first += movesPerLine) {
            lines += "    " + shown(component.component) + ':';
            const std::size_t end = std::min(moves.size(), first + movesPerLine);
            for (std::size_t move = first; move < end; ++move) {
                lines += (move == first ? " " : ", ") + moveText(moves[move]);
            }
            lines += '\n';
        }
    }
    // The collected lines bring their own line feeds, so only the "none" case adds one at the end.
    out_ << "  nets on other points:" << (lines.empty() ? " none\n" : "\n" + lines);
}

void SummaryPrinter::printRewiredPoints(const ModelState& state) const
{
    std::string lines;
    for (std::size_t index = 0; index < state.components.size(); ++index) {
        const std::vector<std::string> points =
            rewiredPoints(lastState_.components[index], state.components[index]);
        if (!points.empty()) {
            lines += "    " + shown(state.components[index].component) + ':' + nameList(points) +
                     '\n';
        }
    }
    // Unlike the net moves, this section is left out altogether when there is nothing to tell.
    if (!lines.empty()) {
        out_ << "  connections moved at points without a net:\n" << lines;
    }
}

void SummaryPrinter::printSteps(const std::vector<StepRecord>& steps)
{
    std::size_t earlier = 0;
    std::size_t idle = 0;
    std::size_t changing = 0;
    for (const StepRecord& record : steps) {
        // insert reports false for a step object already in the set, so a step that stays in the
        // engine's list is counted as new just once. If run 1 lists 3 steps and run 2 lists those
        // and 2 more, one of them invalid, run 2 prints "2 (1 of them change nothing), and 3 kept
        // from earlier runs".
        if (!printedSteps_.insert(record.step).second) {
            ++earlier;
        } else {
            ++(record.valid ? changing : idle);
        }
    }
    out_ << "  steps recorded: " << changing + idle;
    if (idle > 0) {
        out_ << " (" << idle << " of them change nothing)";
    }
    if (earlier > 0) {
        out_ << ", and " << earlier << " kept from earlier runs";
    }
    out_ << '\n';
}

void SummaryPrinter::useUnusedPointsAnswered(bool answer)
{
    // One yes is enough for the run: a later no does not take it back.
    counts_.unusedPointPass = counts_.unusedPointPass || answer;
}

void SummaryPrinter::useCounterpartStepsAnswered(bool) {}

// Polls leave no trace in the summary; a cancelled run shows through its outcome.
void SummaryPrinter::cancelPolled(bool) {}

void SummaryPrinter::pointUsableAnswered(const std::string&, const std::string&, bool answer)
{
    ++counts_.usableQuestions;
    counts_.unusableAnswers += answer ? 0 : 1;
}

void SummaryPrinter::stepAllowedAnswered(const std::string&, const std::string&, bool answer)
{
    // The conditional yields the counter itself, not a copy, so the increment reaches the chosen
    // member.
    ++(answer ? counts_.stepsAllowed : counts_.stepsRefused);
}

void SummaryPrinter::stepApplied(const std::string&, const std::string&)
{
    ++counts_.stepsApplied;
}

void SummaryPrinter::stepUndone(const std::string&, const std::string&)
{
    // An undo does not lower stepsApplied: both are totals, so a step applied and then undone
    // counts once in each.
    ++counts_.stepsUndone;
}

}  // namespace detwist
