// optimal-figure CONNECTIONS...
// The yardstick of the runs: for every family at each connection count, the benchmarked model
// with each group's connections optimally assigned to its pins. Prints one JSON object a line:
// the model, the total length and crossings before and with the optimal assignment, and the
// seconds the assignment took.

#include "bench/BenchModels.h"
#include "bench/CommandLine.h"
#include "bench/ModelBuilder.h"
#include "bench/optimalModel.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace dtwst2::bench;

const char* const usage =
    "usage: optimal-figure CONNECTIONS...\n"
    "For every family at each connection count (1 to 1000000), the benchmarked model with each\n"
    "group's connections optimally assigned to its pins; prints one JSON object a line: the\n"
    "model, the total length and crossings before and with the optimal assignment, and the\n"
    "seconds the assignment took.\n"
    "  -h, --help  prints this usage\n";

dtwst2::data::SModelStatistics statisticsOf(const SGeneratedModel& model)
{
    return buildModel(model, nullptr).model->getStatistics();
}

nlohmann::json figureOf(LayoutFamily family, int connections)
{
    const SGeneratedModel model =
        generateModel(family, static_cast<std::size_t>(connections), benchSeed);
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    const SGeneratedModel optimal = optimalModel(model);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;
    const dtwst2::data::SModelStatistics before = statisticsOf(model);
    const dtwst2::data::SModelStatistics after = statisticsOf(optimal);
    return {{"family", familyName(family)},
            {"connections", connections},
            {"lengthBefore", before.totalLength},
            {"crossingsBefore", before.crossingCount},
            {"optimalLength", after.totalLength},
            {"optimalCrossings", after.crossingCount},
            {"solverSeconds", seconds.count()}};
}

}  // namespace

int main(int argc, char** argv)
{
    if (asksForHelp(argc, argv)) {
        return printHelp(usage);
    }
    if (argc < 2) {
        return refuseCommandLine("optimal-figure", "no connection count given", usage);
    }
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) {
        unsigned long connections = 0;
        const std::string fault = readCount("connection count", argv[i], 1, 1000000, connections);
        if (!fault.empty()) {
            return refuseCommandLine("optimal-figure", fault, usage);
        }
        counts.push_back(static_cast<int>(connections));
    }
    for (int connections : counts) {
        for (LayoutFamily family : allFamilies()) {
            std::cout << figureOf(family, connections).dump() << std::endl;
        }
    }
    return std::cout ? 0 : 1;
}
