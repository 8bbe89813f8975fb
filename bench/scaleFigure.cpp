// scale-figure CONNECTIONS
// The same board in micrometres and in nanometres: an FPGA run over a model of each of three
// families and over the same model with every coordinate multiplied by 1,000. Prints one JSON
// object a line for each family: the model, the factor, and the result and statistics before
// and after both runs. Distances round differently at the two scales, so the runs come close
// to each other but need not be the same.

#include "bench/BenchModels.h"
#include "bench/BenchRun.h"
#include "bench/scaledModel.h"
#include "utilities/conversions.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace {

using namespace dtwst2::bench;

const int factor = 1000;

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

}  // namespace

int main(int argc, char** argv)
{
    int connections = 0;
    if (argc != 2 || !utilities::tryParseInt(argv[1], connections) || connections <= 0) {
        std::cerr << "usage: scale-figure CONNECTIONS\n";
        return 2;
    }
    const LayoutFamily families[] = {LayoutFamily::overlappingClouds,
                                     LayoutFamily::pinGridToConnectorRow, LayoutFamily::facingRows};
    for (LayoutFamily family : families) {
        const SGeneratedModel model =
            generateModel(family, static_cast<std::size_t>(connections), benchSeed);
        const nlohmann::json line = {{"family", familyName(family)},
                                     {"connections", connections},
                                     {"factor", factor},
                                     {"plain", runOnce(model)},
                                     {"scaled", runOnce(scaledModel(model, factor))}};
        std::cout << line.dump() << std::endl;
    }
    return std::cout ? 0 : 1;
}
