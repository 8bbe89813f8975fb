// The moves the summary prints, replayed on the nets the model file gives its points, must
// give the nets the model holds after each run: on every example and on generated models.
#include "host/ModelReader.h"
#include "host/ModelRunner.h"
#include "host/SummaryPrinter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using detwist::ModelNets;

// The summary, and the nets of the model as built and after each run.
class RecordingSummary : public detwist::SummaryPrinter {
public:
    RecordingSummary() : detwist::SummaryPrinter(out) {}

    void modelBuilt(const detwist::ModelDescription& model,
                    const dtwst2::data::SModelStatistics& statistics,
                    const ModelNets& nets) override
    {
        readings.push_back(nets);
        SummaryPrinter::modelBuilt(model, statistics, nets);
    }

    void runFinished(int number, bool result, const dtwst2::data::SModelStatistics& statistics,
                     const ModelNets& nets,
                     const std::vector<detwist::StepRecord>& steps) override
    {
        readings.push_back(nets);
        SummaryPrinter::runFinished(number, result, statistics, nets, steps);
    }

    std::ostringstream out;
    std::vector<ModelNets> readings;
};

std::string summaryOf(const detwist::ModelDescription& model)
{
    RecordingSummary summary;
    detwist::runModel(model, summary);
    return summary.out.str();
}

// The nets of the file's points: an index counts the non-empty names of the table only.
ModelNets describedNets(const detwist::ModelDescription& model)
{
    ModelNets nets;
    for (const detwist::ComponentDescription& component : model.components) {
        std::vector<std::string> table;
        for (const std::string& net : component.nets) {
            if (!net.empty()) {
                table.push_back(net);
            }
        }
        nets.push_back(detwist::ComponentNets{component.name, {}});
        for (const detwist::PointDescription& point : component.points) {
            nets.back().points.push_back(
                {point.key, point.netIndex < 0 ? std::string() : table.at(point.netIndex)});
        }
    }
    return nets;
}

// One printed move, "U1: D0 B2 B3 -> B7 B11" read back.
struct PrintedMove {
    std::string component;
    std::string net;
    std::vector<std::string> left;
    std::vector<std::string> reached;
};

std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string word; in >> word;) {
        result.push_back(word);
    }
    return result;
}

PrintedMove parseMove(const std::string& component, const std::string& text)
{
    const std::size_t arrow = text.find(" -> ");
    EXPECT_NE(arrow, std::string::npos) << text;
    std::vector<std::string> left = words(text.substr(0, arrow));
    EXPECT_FALSE(left.empty()) << text;
    const std::string net = left.empty() ? std::string() : left.front();
    left.erase(left.begin(), left.begin() + (left.empty() ? 0 : 1));
    return PrintedMove{component, net, left, words(text.substr(arrow + 4))};
}

// The moves of each run, in run order: the lines "    COMP: MOVE, MOVE".
std::vector<std::vector<PrintedMove> > printedMoves(const std::string& summary)
{
    std::vector<std::vector<PrintedMove> > runs;
    std::istringstream in(summary);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("run ", 0) == 0) {
            runs.emplace_back();
        } else if (line.rfind("    ", 0) == 0 && !runs.empty()) {
            const std::size_t colon = line.find(": ");
            const std::string component = line.substr(4, colon - 4);
            std::string rest = line.substr(colon + 2);
            for (std::size_t comma; (comma = rest.find(", ")) != std::string::npos;) {
                runs.back().push_back(parseMove(component, rest.substr(0, comma)));
                rest = rest.substr(comma + 2);
            }
            runs.back().push_back(parseMove(component, rest));
        }
    }
    return runs;
}

std::string& netOf(ModelNets& nets, const std::string& component, const std::string& point)
{
    for (detwist::ComponentNets& entry : nets) {
        for (detwist::PointNet& pointNet : entry.points) {
            if (entry.component == component && pointNet.point == point) {
                return pointNet.net;
            }
        }
    }
    ADD_FAILURE() << "no point " << component << " " << point;
    static std::string none;
    return none;
}

// Each point a net left held it; each point it reached holds no other net once the nets
// that left are gone.
ModelNets replay(ModelNets nets, const std::vector<PrintedMove>& moves)
{
    for (const PrintedMove& move : moves) {
        for (const std::string& point : move.left) {
            std::string& net = netOf(nets, move.component, point);
            EXPECT_EQ(net, move.net) << move.component << " " << point << " before the run";
            net.clear();
        }
    }
    for (const PrintedMove& move : moves) {
        for (const std::string& point : move.reached) {
            std::string& net = netOf(nets, move.component, point);
            EXPECT_EQ(net, "") << move.component << " " << point << " kept a net";
            net = move.net;
        }
    }
    return nets;
}

// "U1: A1=N1 A2=", a line per component, for comparing and for the message of a failure.
std::string text(const ModelNets& nets)
{
    std::string result;
    for (const detwist::ComponentNets& component : nets) {
        result += component.component + ":";
        for (const detwist::PointNet& point : component.points) {
            result += " " + point.point + "=" + point.net;
        }
        result += "\n";
    }
    return result;
}

// Runs the model and checks the summary's moves of every run; answers their number.
std::size_t checkMoves(const detwist::ModelDescription& model)
{
    RecordingSummary summary;
    detwist::runModel(model, summary);
    const std::vector<std::vector<PrintedMove> > runs = printedMoves(summary.out.str());
    EXPECT_EQ(runs.size(), model.runs.size());
    EXPECT_EQ(summary.readings.size(), model.runs.size() + 1);
    if (runs.size() != model.runs.size() || summary.readings.size() != runs.size() + 1) {
        return 0;
    }
    ModelNets nets = describedNets(model);
    EXPECT_EQ(text(summary.readings.front()), text(nets)) << "the model as built";
    std::size_t moves = 0;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        nets = replay(nets, runs[run]);
        EXPECT_EQ(text(nets), text(summary.readings[run + 1])) << summary.out.str();
        moves += runs[run].size();
    }
    return moves;
}

// The model with a second run over the same groups, the unused-point pass turned over.
detwist::ModelDescription withSecondRun(detwist::ModelDescription model)
{
    detwist::RunDescription second = model.runs.at(0);
    second.options.useUnusedPoints = !second.options.useUnusedPoints;
    model.runs.push_back(second);
    return model;
}

std::string outputOf(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return output;
    }
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, read);
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

std::vector<std::string> families()
{
    return words(outputOf("'" DETWIST_GENERATOR "' --families"));
}

TEST(SummaryMoves, ReplayGivesTheNetsAfterEachRunOfEveryExample)
{
    std::size_t examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DETWIST_EXAMPLES)) {
        if (entry.path().extension() == ".json") {
            SCOPED_TRACE(entry.path().string());
            checkMoves(detwist::readModelFile(entry.path().string()));
            ++examples;
        }
    }
    EXPECT_GE(examples, 2u);
}

// The moves checked by hand against the trace: D1 began on B3 and ends on B7.
TEST(SummaryMoves, ShowsTheTrueMovesOfTheFpgaBank)
{
    const std::string summary =
        summaryOf(detwist::readModelFile(DETWIST_EXAMPLES "/fpga-bank.json"));
    EXPECT_NE(summary.find("\n    U1: D0 B2 -> B11, D1 B3 -> B7, D3 B5 -> B3, D2 B4 -> B9, DIFF_P "
                           "B9 -> B5, DIFF_N B10 -> B6, D4 B8 -> B10, D5 B11 -> B8\n"),
              std::string::npos)
        << summary;
}

// GND on A1 and A2 crosses N1; the exchange of A1 and A3 moves GND off A1 only.
TEST(SummaryMoves, NamesOfASharedNetOnlyThePointsItLeftAndReached)
{
    const detwist::ModelDescription model = detwist::readModel(R"({"components": [
        {"name": "U1", "nets": ["GND", "N1"],
         "points": [{"name": "A1", "x": 0, "y": 0, "net": "GND"},
                    {"name": "A2", "x": 10, "y": 0, "net": "GND"},
                    {"name": "A3", "x": 20, "y": 0, "net": "N1"}]},
        {"name": "J1", "points": [{"name": "1", "x": 0, "y": 50}, {"name": "2", "x": 10, "y": 50},
                                  {"name": "3", "x": 20, "y": 50}]}],
      "connections": [[["U1", "A1"], ["J1", "3"]], [["U1", "A2"], ["J1", "2"]],
                      [["U1", "A3"], ["J1", "1"]]],
      "runs": [{"requests": {"U1": [{"points": ["A1", "A2", "A3"]}]}}]})");
    EXPECT_EQ(checkMoves(model), 2u);
    const std::string summary = summaryOf(model);
    EXPECT_NE(summary.find("\n    U1: GND A1 -> A3, N1 A3 -> A1\n"), std::string::npos) << summary;
}

TEST(SummaryMoves, ReplayGivesTheNetsAfterEachRunOfGeneratedModels)
{
    const char* const runOptions[] = {
        "--flavour fpga",
        "--flavour fpga --unused-points",
        "--flavour fpga --counterpart-steps --refuse-hash 5",
        "--flavour kxb --unused-points --refuse-hash 3",
    };
    const std::vector<std::string> generated = families();
    EXPECT_FALSE(generated.empty());
    std::size_t moves = 0;
    for (const std::string& family : generated) {
        for (const char* connections : {"12", "50"}) {
            for (const char* seed : {"1", "2"}) {
                for (const char* options : runOptions) {
                    const std::string command = "'" DETWIST_GENERATOR "' " + family + " " +
                                                connections + " " + seed + " " + options;
                    SCOPED_TRACE(command);
                    moves += checkMoves(withSecondRun(detwist::readModel(outputOf(command))));
                }
            }
        }
    }
    EXPECT_GT(moves, 0u) << "the models move no net: the replay proves nothing";
}

}  // namespace
