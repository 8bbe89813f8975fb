/*
 * Writes events to the stream as they arrive, with no state kept from one to the next, so the
 * order of the lines is the order of the calls. Callbacks give one line each; the end of a run
 * gives a block of result, statistics, step count and steps with their changes. Other programs
 * compare this text, so a change to a word, a space or the order of lines changes the format they
 * rely on.
 */
#include "host/TracePrinter.h"

namespace detwist {

namespace {

const char* yesNo(bool answer)
{
    return answer ? "yes" : "no";
}

// A field of a change line; the empty one is written "" so that the fields stay apart.
std::string field(const std::string& text)
{
    // A change with no net, "Q" and no second point is written as change "" Q "", still three
    // fields.
    return text.empty() ? "\"\"" : text;
}

}  // namespace

TracePrinter::TracePrinter(std::ostream& out) : out_(out) {}

// Shared by modelBuilt and runFinished, so the figures before and after a run have the same form.
void TracePrinter::printStatistics(const dtwst2::data::SModelStatistics& statistics)
{
    out_ << "statistics length=" << lengthText(statistics.totalLength)
         << " crossings=" << statistics.crossingCount << '\n';
}

void TracePrinter::modelBuilt(const ModelDescription&, const BuiltModel&,
                              const dtwst2::data::SModelStatistics& statistics, const ModelState&)
{
    printStatistics(statistics);
}

void TracePrinter::runStarted(int number)
{
    out_ << "run " << number << '\n';
}

void TracePrinter::runFinished(int number, RunOutcome outcome,
                               const dtwst2::data::SModelStatistics& statistics,
                               const ModelState&, const std::vector<StepRecord>& steps)
{
    // The outcomes other than finished all become "false", the engine's own answer; the reason is
    // not in the trace.
    out_ << "result " << number << " -> "
         << (outcome == RunOutcome::finished ? "true" : "false") << '\n';
    printStatistics(statistics);
    // The count comes first and covers the whole list, with steps that change nothing and steps
    // kept from earlier runs. Steps are numbered from 1, anew for each run.
    out_ << "steps " << steps.size() << '\n';
    for (std::size_t index = 0; index < steps.size(); ++index) {
        out_ << "step " << index + 1 << ": " << steps[index].text << '\n';
        for (const dtwst2::clientCommunication::NetChange& change : steps[index].changes) {
            // The fields follow the order of the NetChange: the net, then the two point names as
            // the step gave them.
            out_ << "  change " << field(change.first) << ' ' << field(change.second.first) << ' '
                 << field(change.second.second) << '\n';
        }
    }
}

void TracePrinter::useUnusedPointsAnswered(bool answer)
{
    out_ << "useUnusedPoints -> " << yesNo(answer) << '\n';
}

void TracePrinter::useCounterpartStepsAnswered(bool answer)
{
    out_ << "useCounterpartSteps -> " << yesNo(answer) << '\n';
}

void TracePrinter::cancelPolled(bool answer)
{
    out_ << "isCancelled -> " << yesNo(answer) << '\n';
}

void TracePrinter::pointUsableAnswered(const std::string& component, const std::string& point,
                                       bool answer)
{
    out_ << component << ": isPointUsable " << point << " -> " << yesNo(answer) << '\n';
}

void TracePrinter::stepAllowedAnswered(const std::string& component, const std::string& step,
                                       bool answer)
{
    out_ << component << ": isStepAllowed " << step << " -> " << yesNo(answer) << '\n';
}

void TracePrinter::stepApplied(const std::string& component, const std::string& step)
{
    out_ << component << ": notifyStepApplied " << step << '\n';
}

void TracePrinter::stepUndone(const std::string& component, const std::string& step)
{
    out_ << component << ": notifyStepUndone " << step << '\n';
}

}  // namespace detwist
