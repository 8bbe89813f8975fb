#include "host/SummaryPrinter.h"

#include "host/NetMoves.h"

#include <algorithm>

namespace detwist {

namespace {

// A long list of moves goes on several lines, each headed by its component.
const std::size_t movesPerLine = 8;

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

// "B2 B5": the keys of a move's points, in file order.
std::string pointList(const std::vector<std::string>& points)
{
    std::string list;
    for (const std::string& point : points) {
        list += (list.empty() ? "" : " ") + point;
    }
    return list;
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
                                const dtwst2::data::SModelStatistics& statistics,
                                const ModelNets& nets)
{
    out_ << "model " << orPlaceholder(model.name, "(unnamed)") << ", " << flavourName(model.flavour)
         << " engine: " << counted(model.components.size(), "component") << ", "
         << counted(pointCount(model), "point") << ", "
         << counted(model.connections.size(), "connection") << ", "
         << counted(model.runs.size(), "run") << '\n';
    out_ << "length " << lengthText(statistics.totalLength) << ", crossings "
         << statistics.crossingCount << '\n';
    lastStatistics_ = statistics;
    lastNets_ = nets;
}

void SummaryPrinter::runStarted(int)
{
    counts_ = RunCounts();
}

void SummaryPrinter::runFinished(int number, bool result,
                                 const dtwst2::data::SModelStatistics& statistics,
                                 const ModelNets& nets, const std::vector<StepRecord>& steps)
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
    printMoves(nets);
    printSteps(steps);
    lastStatistics_ = statistics;
    lastNets_ = nets;
}

void SummaryPrinter::printCounts() const
{
    out_ << "  checker: " << counts_.stepsAllowed << " allowed, " << counts_.stepsRefused
         << " refused; " << counts_.stepsApplied << " applied, " << counts_.stepsUndone
         << " undone\n";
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

void SummaryPrinter::printMoves(const ModelNets& nets) const
{
    std::string lines;
    for (std::size_t index = 0; index < nets.size(); ++index) {
        const std::vector<NetMove> moves = netMoves(lastNets_[index], nets[index]);
        for (std::size_t first = 0; first < moves.size(); first += movesPerLine) {
            lines += "    " + nets[index].component + ':';
            const std::size_t end = std::min(moves.size(), first + movesPerLine);
            for (std::size_t move = first; move < end; ++move) {
                lines += (move == first ? " " : ", ") + moves[move].net + ' ' +
                         pointList(moves[move].left) + " -> " + pointList(moves[move].reached);
            }
            lines += '\n';
        }
    }
    out_ << "  nets on other points:" << (lines.empty() ? " none\n" : "\n" + lines);
}

void SummaryPrinter::printSteps(const std::vector<StepRecord>& steps)
{
    std::size_t earlier = 0;
    std::size_t idle = 0;
    std::size_t changing = 0;
    for (const StepRecord& record : steps) {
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
    counts_.unusedPointPass = counts_.unusedPointPass || answer;
}

void SummaryPrinter::useCounterpartStepsAnswered(bool) {}

void SummaryPrinter::cancelPolled(bool answer)
{
    counts_.cancelled = counts_.cancelled || answer;
}

void SummaryPrinter::pointUsableAnswered(const std::string&, const std::string&, bool answer)
{
    ++counts_.usableQuestions;
    counts_.unusableAnswers += answer ? 0 : 1;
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
