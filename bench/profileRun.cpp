// profile-run FAMILY CONNECTIONS fpga|kxb [--unused-points] [SEED]
// One run of the engine over a generated model, for a profiler: the model is built first,
// then run once; prints the run's result and the statistics after it.

#include "bench/BenchModels.h"
#include "bench/BenchRun.h"

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    using namespace dtwst2::bench;
    LayoutFamily family;
    if (argc < 4 || !findFamily(argv[1], family) ||
        (std::string(argv[3]) != "fpga" && std::string(argv[3]) != "kxb")) {
        std::cerr << "usage: profile-run FAMILY CONNECTIONS fpga|kxb [--unused-points] [SEED]\n";
        return 2;
    }
    SRunVariant variant = {argv[3], false};
    std::uint32_t seed = benchSeed;
    for (int i = 4; i < argc; ++i) {
        if (std::string(argv[i]) == "--unused-points") {
            variant.useUnusedPoints = true;
        } else {
            seed = static_cast<std::uint32_t>(std::strtoul(argv[i], nullptr, 10));
        }
    }
    SPreparedRun prepared =
        prepareRun(generateModel(family, std::strtoul(argv[2], nullptr, 10), seed), variant);
    const bool result = prepared.run();
    const dtwst2::data::SModelStatistics after = prepared.built.model->getStatistics();
    std::cout << "result " << (result ? "true" : "false") << " length " << after.totalLength
              << " crossings " << after.crossingCount << '\n';
    return 0;
}
