#include "host/SummaryPrinter.h"

namespace detwist {

namespace {

std::string orPlaceholder(const std::string& text, const char* placeholder)
{
    return text.empty() ? placeholder : text;
}

const char* flavourName(Flavour flavour)
{
    return flavour == Flavour::kxb ? "KXB" : "FPGA";
}

// "1 run", "2 runs".
std::string counted(std::size_t count, const std::string& noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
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

SummaryPrinter::SummaryPrinter(std::ostream& out) : out_(out) {}

void SummaryPrinter::modelBuilt(const ModelDescription& model,
                                const dtwst2::data::SModelStatistics& statistics)
{
    out_ << "model " << orPlaceholder(model.name, "(unnamed)") << ", " << flavourName(model.flavour)
         << " engine: " << counted(model.components.size(), "component") << ", "
         << counted(pointCount(model), "point") << ", "
         << counted(model.connections.size(), "connection") << ", "
         << counted(model.runs.size(), "run") << '\n';
    out_ << "length " << lengthText(statistics.totalLength) << ", crossings "
         << statistics.crossingCount << '\n';
    lastStatistics_ = statistics;
}

void SummaryPrinter::runStarted(int)
{
    counts_ = RunCounts();
}

void SummaryPrinter::runFinished(int number, bool result,
                                 const dtwst2::data::SModelStatistics& statistics,
                                 const std::vector<StepRecord>& steps)
{
    out_ << "\nrun " << number << ": " << (result ? "true" : "false");
    if (counts_.cancelled) {
        out_ << " (cancelled)";
    } else if (!result) {
        out_ << " (crossings grew, step list emptied)";
    }
    out_ << '\n';
    out_ << "  length " << lengthText(lastStatistics_.totalLength) << " -> "
         << lengthText(statistics.totalLength) << ", crossings " << lastStatistics_.crossingCount
         << " -> " << statistics.crossingCount << '\n';
    printCounts();
    printSteps(steps);
    lastStatistics_ = statistics;
}

void SummaryPrinter::printCounts() const
{
    out_ << "  checker: " << counts_.stepsAllowed << " allowed, " << counts_.stepsRefused
         << " refused; " << counts_.stepsApplied << " applied, " << counts_.stepsUndone
         << " undone\n";
    if (counts_.unusedPointPass) {
        out_ << "  unused-point pass ran";
        if (counts_.pointsAsked > 0) {
            out_ << ": " << counts_.pointsRefused << " of " << counts_.pointsAsked
                 << " unused points found unusable";
        }
        out_ << '\n';
    }
}

void SummaryPrinter::printSteps(const std::vector<StepRecord>& steps)
{
    std::size_t earlier = 0;
    std::size_t idle = 0;
    std::vector<const StepRecord*> changing;
    for (const StepRecord& record : steps) {
        if (!printedSteps_.insert(record.step).second) {
            ++earlier;
        } else if (!record.valid) {
            ++idle;
        } else {
            changing.push_back(&record);
        }
    }
    out_ << "  steps recorded: " << changing.size() + idle;
    if (idle > 0) {
        out_ << " (" << idle << " of them change nothing)";
    }
    if (earlier > 0) {
        out_ << ", and " << earlier << " kept from earlier runs";
    }
    out_ << '\n';
    for (const StepRecord* record : changing) {
        printChanges(*record);
    }
}

void SummaryPrinter::printChanges(const StepRecord& record)
{
    out_ << "    " << record.component << ':';
    const char* separator = " ";
    for (const dtwst2::clientCommunication::NetChange& change : record.changes) {
        out_ << separator << orPlaceholder(change.first, "(no net)") << ' '
             << orPlaceholder(change.second.second, "(unnamed)") << " -> "
             << orPlaceholder(change.second.first, "(unnamed)");
        separator = ", ";
    }
    out_ << '\n';
}

void SummaryPrinter::useUnusedPointsAnswered(bool answer)
{
    counts_.unusedPointPass = counts_.unusedPointPass || answer;
}

void SummaryPrinter::useCounterpartStepsAnswered(bool) {}

void SummaryPrinter::cancelPolled(bool answer)
{
    counts_.cancelled = counts_.cancelled || answer;
}

void SummaryPrinter::pointUsableAnswered(const std::string&, const std::string&, bool answer)
{
    ++counts_.pointsAsked;
    counts_.pointsRefused += answer ? 0 : 1;
}

void SummaryPrinter::stepAllowedAnswered(const std::string&, const std::string&, bool answer)
{
    ++(answer ? counts_.stepsAllowed : counts_.stepsRefused);
}

void SummaryPrinter::stepApplied(const std::string&, const std::string&)
{
    ++counts_.stepsApplied;
}

void SummaryPrinter::stepUndone(const std::string&, const std::string&)
{
    ++counts_.stepsUndone;
}

}  // namespace detwist
