// scale-figure CONNECTIONS
// The same board in micrometres and in nanometres: an FPGA run over a model of each of three
// families and over the same model with every coordinate multiplied by 1,000. Prints one JSON
// object a line for each family: the model, the factor, and the result and statistics before
// and after both runs. Distances round differently at the two scales, so the runs come close
// to each other but need not be the same.

#include "bench/BenchModels.h"
#include "bench/BenchRun.h"
#include "bench/CommandLine.h"
#include "bench/scaledModel.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace dtwst2::bench;

const int factor = 1000;

const char* const usage =
    "usage: scale-figure CONNECTIONS\n"
    "An FPGA run over the benchmarked model of CONNECTIONS connections (from 1) of each of\n"
    "overlapping-clouds, pin-grid and facing-rows, and over the same model with every\n"
    "coordinate multiplied by 1000; prints one JSON object a line for each family. Refused\n"
    "when a multiplied coordinate would leave the signed 32-bit range.\n"
    "  -h, --help  prints this usage\n";

const LayoutFamily families[] = {LayoutFamily::overlappingClouds,
                                 LayoutFamily::pinGridToConnectorRow, LayoutFamily::facingRows};

nlohmann::json runOnce(const SGeneratedModel& model)
{
    SPreparedRun prepared = prepareRun(model, SRunVariant{"fpga", false});
    const dtwst2::data::SModelStatistics before = prepared.built.model->getStatistics();
    const bool result = prepared.run();
    const dtwst2::data::SModelStatistics after = prepared.built.model->getStatistics();
    return {{"result", result},
            {"lengthBefore", before.totalLength},
            {"lengthAfter", after.totalLength},
            {"crossingsBefore", before.crossingCount},
            {"crossingsAfter", after.crossingCount}};
}

// The fault of the command line, or "" with the models of each family.
std::string readArguments(int argc, char** argv, unsigned long& connections,
                          std::vector<SGeneratedModel>& models)
{
    if (argc != 2) {
        return "one argument needed";
    }
    const std::string fault = readCount("connection count", argv[1], 1, 1000000, connections);
    if (!fault.empty()) {
        return fault;
    }
    for (LayoutFamily family : families) {
        models.push_back(generateModel(family, connections, benchSeed));
        if (largestExactScale(models.back()) < factor) {
            return "at " + std::to_string(connections) + " connections the " + familyName(family) +
                   " model multiplied by " + std::to_string(factor) +
                   " has coordinates outside the signed 32-bit range";
        }
    }
    return "";
}

}  // namespace

int main(int argc, char** argv)
{
    if (asksForHelp(argc, argv)) {
        return printHelp(usage);
    }
    unsigned long connections = 0;
    std::vector<SGeneratedModel> models;
    const std::string fault = readArguments(argc, argv, connections, models);
    if (!fault.empty()) {
        return refuseCommandLine("scale-figure", fault, usage);
    }
    for (std::size_t index = 0; index < models.size(); ++index) {
        const SGeneratedModel& model = models[index];
        const nlohmann::json line = {{"family", familyName(families[index])},
                                     {"connections", connections},
                                     {"factor", factor},
                                     {"plain", runOnce(model)},
                                     {"scaled", runOnce(scaledModel(model, factor))}};
        std::cout << line.dump() << std::endl;
    }
    return std::cout ? 0 : 1;
}
