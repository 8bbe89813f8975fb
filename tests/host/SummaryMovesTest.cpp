// The moves the summary prints, replayed on the nets the model file gives its points, must
// give the nets the model holds after each run, pair nets included: on every example, on pair
// and counterpart models and on generated models, in both flavours. The truth is the library's
// own: a point's net as its data gives it, its pair's net read from the pair object, and the
// points a connection joins as the connection's own ends give them.
#include "host/ModelReader.h"
#include "host/ModelRunner.h"
#include "host/SummaryPrinter.h"
#include "swapengine/interfaces/IComponent.h"
#include "swapengine/model/CConnection.h"
#include "swapengine/model/CPairConnectionPoint.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using dtwst2::data::CConnectionPointBase;
using dtwst2::data::CPairConnectionPoint;

// Per component and point key, the nets the point holds: its own and its pair's.
typedef std::map<std::string, std::map<std::string, std::set<std::string> > > HeldNets;

// Per component, the keys of the points that hold no net before and after a run but whose
// connections changed.
typedef std::map<std::string, std::vector<std::string> > RewiredPoints;

// Per point, the file's indices of the connections that have it as an end.
typedef std::map<const CConnectionPointBase*, std::set<std::size_t> > WiredPoints;

std::set<std::string> netsOf(const std::string& net, const std::string& pairNet)
{
    std::set<std::string> nets;
    for (const std::string& name : {net, pairNet}) {
        if (!name.empty()) {
            nets.insert(name);
        }
    }
    return nets;
}

// The name of the net the point holds by itself, as its data gives it.
std::string ownNet(const detwist::BuiltComponent& component, const CConnectionPointBase& point)
{
    const dtwst2::data::PointDataListPtr records(new dtwst2::data::PointDataList);
    point.collectPointData(records);
    return component.component->getNetName(records->front()->netIndex);
}

// The library's nets of every point the host made, its pair's read from the pair object.
HeldNets trueNets(const detwist::ModelDescription& model, const detwist::BuiltModel& built)
{
    HeldNets nets;
    for (std::size_t index = 0; index < model.components.size(); ++index) {
        const detwist::BuiltComponent& component = built.components[index];
        std::map<std::string, std::set<std::string> >& points = nets[model.components[index].name];
        for (std::size_t point = 0; point < component.points.size(); ++point) {
            const CConnectionPointBase& built = *component.points[point];
            const CPairConnectionPoint* pair = built.getPair();
            points[model.components[index].points[point].key] =
                netsOf(ownNet(component, built),
                       pair == nullptr ? "" : component.component->getNetName(pair->getNetIndex()));
        }
    }
    return nets;
}

// The ends of every connection, read from the connections.
WiredPoints wiredPoints(const detwist::BuiltModel& built)
{
    WiredPoints wired;
    for (std::size_t index = 0; index < built.connections.size(); ++index) {
        wired[built.connections[index]->getFirst()].insert(index);
        wired[built.connections[index]->getSecond()].insert(index);
    }
    return wired;
}

// The nets of the file's points: an index counts the non-empty names of the table only.
HeldNets describedNets(const detwist::ModelDescription& model)
{
    HeldNets nets;
    for (const detwist::ComponentDescription& component : model.components) {
        std::vector<std::string> table;
        for (const std::string& net : component.nets) {
            if (!net.empty()) {
                table.push_back(net);
            }
        }
        const auto name = [&table](int index) { return index < 0 ? "" : table.at(index); };
        std::vector<std::string> pairNets(component.points.size());
        for (const detwist::PairDescription& pair : component.pairs) {
            pairNets[pair.first] = pairNets[pair.second] = name(pair.netIndex);
        }
        for (std::size_t point = 0; point < component.points.size(); ++point) {
            nets[component.name][component.points[point].key] =
                netsOf(name(component.points[point].netIndex), pairNets[point]);
        }
    }
    return nets;
}

// The summary, the library's nets as built and after each run, and the points without a net
// whose connections each run moved.
class RecordingSummary : public detwist::SummaryPrinter {
public:
    RecordingSummary() : detwist::SummaryPrinter(out) {}

    void modelBuilt(const detwist::ModelDescription& model, const detwist::BuiltModel& built,
                    const dtwst2::data::SModelStatistics& statistics,
                    const detwist::ModelState& state) override
    {
        model_ = &model;
        built_ = &built;
        readings.push_back(trueNets(model, built));
        lastWired_ = wiredPoints(built);
        SummaryPrinter::modelBuilt(model, built, statistics, state);
    }

    void runFinished(int number, detwist::RunOutcome outcome,
                     const dtwst2::data::SModelStatistics& statistics,
                     const detwist::ModelState& state,
                     const std::vector<detwist::StepRecord>& steps) override
    {
        const HeldNets before = readings.back();
        readings.push_back(trueNets(*model_, *built_));
        const WiredPoints wired = wiredPoints(*built_);
        rewired.push_back(rewiredPoints(before, readings.back(), wired));
        lastWired_ = wired;
        wholePairs.push_back(countWholePairs());
        SummaryPrinter::runFinished(number, outcome, statistics, state, steps);
    }

    std::ostringstream out;
    std::vector<HeldNets> readings;
    std::vector<RewiredPoints> rewired;
    // Per run, the pairs of the file whose members' two nets end on the two members of one
    // pair, and the number of such pairs of the file.
    std::vector<std::size_t> wholePairs;
    std::size_t pairsWithMemberNets = 0;

private:
    RewiredPoints rewiredPoints(const HeldNets& before, const HeldNets& after,
                                const WiredPoints& wired) const
    {
        RewiredPoints points;
        for (std::size_t index = 0; index < model_->components.size(); ++index) {
            const detwist::ComponentDescription& component = model_->components[index];
            for (std::size_t point = 0; point < component.points.size(); ++point) {
                const std::string& key = component.points[point].key;
                const CConnectionPointBase* built = built_->components[index].points[point];
                if (before.at(component.name).at(key).empty() &&
                    after.at(component.name).at(key).empty() &&
                    connectionsAt(lastWired_, built) != connectionsAt(wired, built)) {
                    points[component.name].push_back(key);
                }
            }
        }
        return points;
    }

    static std::set<std::size_t> connectionsAt(const WiredPoints& wired,
                                               const CConnectionPointBase* point)
    {
        const auto found = wired.find(point);
        return found == wired.end() ? std::set<std::size_t>() : found->second;
    }

    // The point of the component that holds the net by itself; null for none or several.
    const CConnectionPointBase* holderOf(std::size_t component, const std::string& net) const
    {
        const detwist::BuiltComponent& built = built_->components[component];
        const CConnectionPointBase* holder = nullptr;
        for (const CConnectionPointBase* point : built.points) {
            if (ownNet(built, *point) == net) {
                if (holder != nullptr) {
                    return nullptr;
                }
                holder = point;
            }
        }
        return holder;
    }

    std::size_t countWholePairs()
    {
        std::size_t whole = 0;
        pairsWithMemberNets = 0;
        for (std::size_t index = 0; index < model_->components.size(); ++index) {
            const detwist::ComponentDescription& component = model_->components[index];
            const dtwst2::data::IComponent& built = *built_->components[index].component;
            for (const detwist::PairDescription& pair : component.pairs) {
                const int first = component.points[pair.first].netIndex;
                const int second = component.points[pair.second].netIndex;
                if (first < 0 || second < 0) {
                    continue;
                }
                ++pairsWithMemberNets;
                const CConnectionPointBase* a = holderOf(index, built.getNetName(first));
                const CConnectionPointBase* b = holderOf(index, built.getNetName(second));
                whole += a != nullptr && b != nullptr && a != b && a->getPair() != nullptr &&
                         a->getPair() == b->getPair();
            }
        }
        return whole;
    }

    const detwist::ModelDescription* model_ = nullptr;
    const detwist::BuiltModel* built_ = nullptr;
    WiredPoints lastWired_;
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

// One printed move, "U1: D0 B2 B3 -> B7 B11" read back.
struct PrintedMove {
    std::string component;
    std::string net;
    std::vector<std::string> left;
    std::vector<std::string> reached;
};

PrintedMove parseMove(const std::string& component, const std::string& text)
{
    const std::size_t arrow = text.find(" ->");
    EXPECT_NE(arrow, std::string::npos) << text;
    std::vector<std::string> left = words(text.substr(0, arrow));
    EXPECT_FALSE(left.empty()) << text;
    const std::string net = left.empty() ? std::string() : left.front();
    left.erase(left.begin(), left.begin() + (left.empty() ? 0 : 1));
    return PrintedMove{component, net, left, words(text.substr(arrow + 3))};
}

// What the summary says of one run.
struct PrintedRun {
    std::vector<PrintedMove> moves;
    RewiredPoints rewired;
};

// The lines "    COMP: MOVE, MOVE" under the nets and "    COMP: POINT POINT" under the
// connections moved at points without a net, per run.
std::vector<PrintedRun> printedRuns(const std::string& summary)
{
    std::vector<PrintedRun> runs;
    bool underRewired = false;
    std::istringstream in(summary);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("run ", 0) == 0) {
            runs.emplace_back();
        } else if (line.rfind("  ", 0) == 0 && line.rfind("    ", 0) != 0) {
            underRewired = line == "  connections moved at points without a net:";
        } else if (line.rfind("    ", 0) == 0 && !runs.empty()) {
            const std::size_t colon = line.find(": ");
            const std::string component = line.substr(4, colon - 4);
            std::string rest = line.substr(colon + 2);
            if (underRewired) {
                runs.back().rewired[component] = words(rest);
                continue;
            }
            for (std::size_t comma; (comma = rest.find(", ")) != std::string::npos;) {
                runs.back().moves.push_back(parseMove(component, rest.substr(0, comma)));
                rest = rest.substr(comma + 2);
            }
            runs.back().moves.push_back(parseMove(component, rest));
        }
    }
    return runs;
}

// Each point a net left held it and holds it no more; each point it reached did not hold it.
HeldNets replay(HeldNets nets, const std::vector<PrintedMove>& moves)
{
    for (const PrintedMove& move : moves) {
        for (const std::string& point : move.left) {
            EXPECT_EQ(nets[move.component][point].erase(move.net), 1u)
                << move.component << " " << point << " did not hold " << move.net;
        }
    }
    for (const PrintedMove& move : moves) {
        for (const std::string& point : move.reached) {
            EXPECT_TRUE(nets[move.component][point].insert(move.net).second)
                << move.component << " " << point << " held " << move.net << " already";
        }
    }
    return nets;
}

// "U1: A1=N1,P A2=", a line per component, for comparing and for the message of a failure.
std::string text(const HeldNets& nets)
{
    std::string result;
    for (const auto& [component, points] : nets) {
        result += component + ":";
        for (const auto& [point, held] : points) {
            result += " " + point + "=";
            for (const std::string& net : held) {
                result += (net == *held.begin() ? "" : ",") + net;
            }
        }
        result += "\n";
    }
    return result;
}

// Runs the model and checks what the summary says of every run; answers the number of moves
// and rewired points it printed.
std::size_t checkSummary(const detwist::ModelDescription& model)
{
    RecordingSummary summary;
    detwist::runModel(model, summary);
    const std::vector<PrintedRun> runs = printedRuns(summary.out.str());
    EXPECT_EQ(runs.size(), model.runs.size());
    EXPECT_EQ(summary.readings.size(), model.runs.size() + 1);
    if (runs.size() != model.runs.size() || summary.readings.size() != runs.size() + 1) {
        return 0;
    }
    HeldNets nets = describedNets(model);
    EXPECT_EQ(text(summary.readings.front()), text(nets)) << "the model as built";
    std::size_t shown = 0;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        nets = replay(nets, runs[run].moves);
        EXPECT_EQ(text(nets), text(summary.readings[run + 1])) << summary.out.str();
        EXPECT_EQ(runs[run].rewired, summary.rewired[run]) << summary.out.str();
        shown += runs[run].moves.size() + runs[run].rewired.size();
    }
    return shown;
}

// The model with a second run over the same groups, the unused-point pass turned over.
detwist::ModelDescription withSecondRun(detwist::ModelDescription model)
{
    detwist::RunDescription second = model.runs.at(0);
    second.options.useUnusedPoints = !second.options.useUnusedPoints;
    model.runs.push_back(second);
    return model;
}

detwist::ModelDescription inFlavour(detwist::ModelDescription model, detwist::Flavour flavour)
{
    model.flavour = flavour;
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

std::string summaryOf(const detwist::ModelDescription& model)
{
    RecordingSummary summary;
    detwist::runModel(model, summary);
    return summary.out.str();
}

std::vector<detwist::ModelDescription> examples()
{
    std::vector<detwist::ModelDescription> models;
    for (const auto& entry : std::filesystem::directory_iterator(DETWIST_EXAMPLES)) {
        if (entry.path().extension() == ".json") {
            models.push_back(detwist::readModelFile(entry.path().string()));
        }
    }
    EXPECT_GE(models.size(), 2u);
    return models;
}

// The text with its one occurrence of from replaced by to.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Two pairs wired crosswise to a connector: one strict pair exchange uncrosses them.
const char* const crossedPairs = R"({"model": "pairs", "components": [
    {"name": "U1", "nets": ["X", "Y"],
     "points": [{"name": "A1", "x": 0, "y": 0}, {"name": "A2", "x": 10, "y": 0},
                {"name": "B1", "x": 100, "y": 0}, {"name": "B2", "x": 110, "y": 0}],
     "pairs": [{"first": "A1", "second": "A2", "net": "X"},
               {"first": "B1", "second": "B2", "net": "Y"}]},
    {"name": "J1", "points": [{"name": "1", "x": 0, "y": 100}, {"name": "2", "x": 10, "y": 100},
                              {"name": "3", "x": 100, "y": 100},
                              {"name": "4", "x": 110, "y": 100}]}],
  "connections": [[["U1", "A1"], ["J1", "3"]], [["U1", "A2"], ["J1", "4"]],
                  [["U1", "B1"], ["J1", "1"]], [["U1", "B2"], ["J1", "2"]]],
  "runs": [{"requests": {"U1": [{"points": ["A1", "A2", "B1", "B2"]}]}}]})";

// U2 refuses every exchange; its counterpart on J2, whose pins hold no net, uncrosses the wires.
const char* const counterpartOnNetlessPins = R"({"model": "counterpart", "components": [
    {"name": "U2", "nets": ["N1", "N2"],
     "points": [{"name": "P1", "x": 0, "y": 0, "net": "N1"},
                {"name": "P4", "x": 30, "y": 0, "net": "N2"}],
     "checker": {"refuseHash": 1}},
    {"name": "J2", "points": [{"name": "1", "x": 0, "y": 100}, {"name": "4", "x": 30, "y": 100}]}],
  "connections": [[["U2", "P1"], ["J2", "4"]], [["U2", "P4"], ["J2", "1"]]],
  "runs": [{"requests": {"U2": [{"points": ["P1", "P4"]}]}, "useCounterpartSteps": true}]})";

TEST(SummaryMoves, ReplayGivesTheNetsAfterEachRunOfEveryExampleInBothFlavours)
{
    for (const detwist::ModelDescription& model : examples()) {
        for (const detwist::Flavour flavour : {detwist::Flavour::fpga, detwist::Flavour::kxb}) {
            SCOPED_TRACE(model.name + (flavour == detwist::Flavour::kxb ? " kxb" : " fpga"));
            EXPECT_GT(checkSummary(inFlavour(model, flavour)), 0u);
        }
    }
}

// U1 refuses every exchange, and J1 keeps its pair: the counterpart exchanges on J1 would
// move DN off Q alone, one of them onto a pin without a name.
const char* const pairBesideAnUnnamedPin = R"({"model": "kept pair", "components": [
    {"name": "U1", "nets": ["N1", "N2", "N3"],
     "points": [{"name": "A0", "x": 0, "y": 0, "net": "N1"},
                {"name": "A1", "x": 10, "y": 0, "net": "N2"},
                {"name": "A2", "x": 20, "y": 0, "net": "N3"}],
     "checker": {"refuseHash": 1}},
    {"name": "J1", "nets": ["DP", "DN", "D"],
     "points": [{"x": 0, "y": 50}, {"name": "P", "x": 10, "y": 50, "net": "DP"},
                {"name": "Q", "x": 20, "y": 50, "net": "DN"}],
     "pairs": [{"first": "P", "second": "Q", "net": "D"}],
     "checker": {"keepPairs": true}}],
  "connections": [[["U1", "A0"], ["J1", "P"]], [["U1", "A1"], ["J1", "Q"]],
                  [["U1", "A2"], ["J1", "!Z0"]]],
  "runs": [{"requests": {"U1": [{"points": ["A0", "A1", "A2"]}]}, "useCounterpartSteps": true}]})";

// The checker's keepPairs rule: every pair of the examples, and the pair beside a pin without
// a name, ends every run whole, in both flavours.
TEST(SummaryMoves, KeepPairsKeepsEveryPairWhole)
{
    std::vector<detwist::ModelDescription> models = examples();
    models.push_back(detwist::readModel(pairBesideAnUnnamedPin));
    for (const detwist::ModelDescription& model : models) {
        for (const detwist::Flavour flavour : {detwist::Flavour::fpga, detwist::Flavour::kxb}) {
            SCOPED_TRACE(model.name + (flavour == detwist::Flavour::kxb ? " kxb" : " fpga"));
            RecordingSummary summary;
            detwist::runModel(inFlavour(model, flavour), summary);
            EXPECT_GT(summary.pairsWithMemberNets, 0u);
            for (const std::size_t whole : summary.wholePairs) {
                EXPECT_EQ(whole, summary.pairsWithMemberNets) << summary.out.str();
            }
        }
    }
}

TEST(SummaryMoves, ShowsThePairNetsOfAStrictPairExchangeInBothFlavours)
{
    for (const detwist::Flavour flavour : {detwist::Flavour::fpga, detwist::Flavour::kxb}) {
        const detwist::ModelDescription model = inFlavour(detwist::readModel(crossedPairs), flavour);
        EXPECT_EQ(checkSummary(model), 2u);
        const std::string summary = summaryOf(model);
        EXPECT_NE(summary.find("\n  nets on other points:\n    U1: X A1 A2 -> B1 B2, "
                               "Y B1 B2 -> A1 A2\n  steps recorded"),
                  std::string::npos)
            << summary;
    }
}

// The counterpart exchange on J2's pins, named or not: a point without a name by its key.
TEST(SummaryMoves, ShowsTheConnectionsMovedAtPinsWithoutANet)
{
    const std::string named = counterpartOnNetlessPins;
    std::string unnamed =
        replaced(named, R"({"name": "1", "x": 0, "y": 100})", R"({"x": 0, "y": 100})");
    unnamed = replaced(unnamed, R"({"name": "4", "x": 30, "y": 100})", R"({"x": 30, "y": 100})");
    unnamed = replaced(replaced(unnamed, R"(["J2", "4"])", R"(["J2", "!Z1"])"), R"(["J2", "1"])",
                       R"(["J2", "!Z0"])");
    const struct {
        std::string model;
        const char* rewired;
    } cases[] = {{named, "    J2: 1 4\n"}, {unnamed, "    J2: !Z0 !Z1\n"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.rewired);
        const detwist::ModelDescription model = detwist::readModel(row.model);
        EXPECT_EQ(checkSummary(model), 1u);
        const std::string summary = summaryOf(model);
        EXPECT_NE(summary.find("\n  nets on other points: none\n"
                               "  connections moved at points without a net:\n" +
                               std::string(row.rewired)),
                  std::string::npos)
            << summary;
    }
}

// Pairs whose members have no name: the nets move with the library's own pairs all the same.
TEST(SummaryMoves, ShowsThePairNetsOfPairsWithAMemberWithoutAName)
{
    const struct {
        const char* what;
        const char* model;
        const char* moves;
    } cases[] = {
        {"the pass moves X onto a pair of two points without a name", R"({"components": [
            {"name": "U1", "nets": ["X"],
             "points": [{"name": "A1", "x": 0, "y": 0}, {"name": "A2", "x": 10, "y": 0},
                        {"x": 100, "y": 0}, {"x": 110, "y": 0}],
             "pairs": [{"first": "A1", "second": "A2", "net": "X"},
                       {"first": "!Z0", "second": "!Z1"}]},
            {"name": "J1", "points": [{"name": "1", "x": 100, "y": 100},
                                      {"name": "2", "x": 110, "y": 100}]}],
          "connections": [[["U1", "A1"], ["J1", "1"]], [["U1", "A2"], ["J1", "2"]]],
          "runs": [{"requests": {"U1": [{"points": ["A1", "A2"], "isDiffOnly": true}]},
                    "useUnusedPoints": true}]})",
         "\n    U1: X A1 A2 -> !Z0 !Z1\n"},
        {"two pairs exchanged, the first member of one without a name", R"({"components": [
            {"name": "U1", "nets": ["DP1", "DP1_P", "DP1_N", "DP2", "DP2_N"],
             "points": [{"name": "P1", "x": 0, "y": 0, "net": "DP1_P"},
                        {"name": "Q1", "x": 2, "y": 0, "net": "DP1_N"}, {"x": 10, "y": 0},
                        {"name": "Q2", "x": 12, "y": 0, "net": "DP2_N"}],
             "pairs": [{"first": "P1", "second": "Q1", "net": "DP1"},
                       {"first": "!Z0", "second": "Q2", "net": "DP2"}]},
            {"name": "J1", "points": [{"name": "1", "x": 10, "y": 50},
                                      {"name": "2", "x": 12, "y": 50},
                                      {"name": "3", "x": 0, "y": 50},
                                      {"name": "4", "x": 2, "y": 50}]}],
          "connections": [[["U1", "P1"], ["J1", "1"]], [["U1", "Q1"], ["J1", "2"]],
                          [["U1", "!Z0"], ["J1", "3"]], [["U1", "Q2"], ["J1", "4"]]],
          "runs": [{"requests": {"U1": [{"points": ["P1", "Q2"], "isDiffOnly": true}]}}]})",
         ", DP1 P1 Q1 -> !Z0 Q2, DP2 !Z0 Q2 -> P1 Q1, "},
    };
    for (const auto& row : cases) {
        for (const detwist::Flavour flavour : {detwist::Flavour::fpga, detwist::Flavour::kxb}) {
            SCOPED_TRACE(std::string(row.what) + (flavour == detwist::Flavour::kxb ? " kxb" : ""));
            const detwist::ModelDescription model =
                inFlavour(detwist::readModel(row.model), flavour);
            EXPECT_GT(checkSummary(model), 0u);
            const std::string summary = summaryOf(model);
            EXPECT_NE(summary.find(row.moves), std::string::npos) << summary;
        }
    }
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
    EXPECT_EQ(checkSummary(model), 2u);
    const std::string summary = summaryOf(model);
    EXPECT_NE(summary.find("\n    U1: GND A1 -> A3, N1 A3 -> A1\n"), std::string::npos) << summary;
}

TEST(SummaryMoves, ReplayGivesTheNetsAfterEachRunOfGeneratedModels)
{
    const char* const runOptions[] = {
        "--flavour fpga",
        "--flavour fpga --unused-points",
        "--flavour fpga --counterpart-steps --refuse-hash 5",
        "--flavour kxb",
        "--flavour kxb --unused-points --refuse-hash 3",
    };
    const std::vector<std::string> generated = families();
    EXPECT_FALSE(generated.empty());
    std::size_t shown = 0;
    for (const std::string& family : generated) {
        for (const char* connections : {"12", "50"}) {
            for (const char* seed : {"1", "2"}) {
                for (const char* options : runOptions) {
                    const std::string command = "'" DETWIST_GENERATOR "' " + family + " " +
                                                connections + " " + seed + " " + options;
                    SCOPED_TRACE(command);
                    shown += checkSummary(withSecondRun(detwist::readModel(outputOf(command))));
                }
            }
        }
    }
    EXPECT_GT(shown, 0u) << "the models move no net: the replay proves nothing";
}

}  // namespace
