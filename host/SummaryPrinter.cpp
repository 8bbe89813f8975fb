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
         << " engine: " << model.components.size() << " components, " << pointCount(model)
         << " points, " << model.connections.size() << " connections, " << model.runs.size()
         << " runs\n";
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
        out_ << "  unused-point pass: " << counts_.pointsRefused << " points unusable\n";
    }
}

void SummaryPrinter::printSteps(const std::vector<StepRecord>& steps)
{
    std::size_t earlier = 0;
    std::vector<const StepRecord*> fresh;
    for (const StepRecord& record : steps) {
        if (printedSteps_.count(record.step) > 0) {
            ++earlier;
        } else {
            fresh.push_back(&record);
            printedSteps_.insert(record.step);
        }
    }
    out_ << "  steps recorded: " << fresh.size();
    if (earlier > 0) {
        out_ << " (and " << earlier << " kept from earlier runs)";
    }
    out_ << '\n';
    for (const StepRecord* record : fresh) {
        out_ << "    " << record->component << ':';
        const char* separator = " ";
        for (const dtwst2::clientCommunication::NetChange& change : record->changes) {
            out_ << separator << orPlaceholder(change.first, "(no net)") << ' '
                 << orPlaceholder(change.second.second, "(unnamed)") << " -> "
                 << orPlaceholder(change.second.first, "(unnamed)");
            separator = ", ";
        }
        out_ << '\n';
    }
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
