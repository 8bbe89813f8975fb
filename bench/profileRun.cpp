// profile-run FAMILY CONNECTIONS fpga|kxb [--unused-points] [SEED]
// One run of the engine over a generated model, for a profiler: the model is built first,
// then run once; prints the run's result and the statistics after it.

#include "bench/BenchModels.h"
#include "bench/BenchRun.h"
#include "bench/CommandLine.h"

#include <cmath>
#include <iostream>
#include <string>

namespace {

using namespace dtwst2::bench;

const char* const usage =
    "usage: profile-run FAMILY CONNECTIONS fpga|kxb [--unused-points] [SEED]\n"
    "Builds the model of FAMILY with CONNECTIONS connections (0 to 1000000) drawn from SEED\n"
    "(0 to 4294967295, 1 unless given), as generate-model does, then runs the engine of the\n"
    "flavour once over all its groups with an allow-all checker, for a profiler; prints the\n"
    "run's result and the total length and crossings after it.\n"
    "  --unused-points  the run first moves nets onto unused points\n"
    "  -h, --help       prints this usage\n";

// What is to be run; the fault of the command line, or "".
std::string readArguments(int argc, char** argv, LayoutFamily& family, unsigned long& connections,
                          SRunVariant& variant, unsigned long& seed)
{
    if (argc < 4) {
        return "three arguments needed";
    }
    if (!findFamily(argv[1], family)) {
        return std::string("unknown family '") + argv[1] + "'";
    }
    std::string fault = readCount("connection count", argv[2], 0, 1000000, connections);
    variant.flavour = argv[3];
    if (fault.empty() && variant.flavour != "fpga" && variant.flavour != "kxb") {
        fault = "unknown flavour '" + variant.flavour + "' (expected fpga or kxb)";
    }
    std::string seedText;
    for (int i = 4; i < argc && fault.empty(); ++i) {
        const std::string argument = argv[i];
        if (argument == "--unused-points") {
            variant.useUnusedPoints = true;
        } else if (argument.rfind('-', 0) == 0) {
            fault = "unknown option '" + argument + "'";
        } else if (!seedText.empty()) {
            fault = "more than one seed: '" + seedText + "', '" + argument + "'";
        } else {
            fault = readCount("seed", argument, 0, 4294967295ul, seed);
            seedText = argument;
        }
    }
    return fault;
}

}  // namespace

int main(int argc, char** argv)
{
    if (asksForHelp(argc, argv)) {
        return printHelp(usage);
    }
    LayoutFamily family;
    unsigned long connections = 0;
    SRunVariant variant = {"", false};
    unsigned long seed = benchSeed;
    const std::string fault = readArguments(argc, argv, family, connections, variant, seed);
    if (!fault.empty()) {
        return refuseCommandLine("profile-run", fault, usage);
    }
    SPreparedRun prepared = prepareRun(
        generateModel(family, connections, static_cast<std::uint32_t>(seed)), variant);
    const bool result = prepared.run();
    const dtwst2::data::SModelStatistics after = prepared.built.model->getStatistics();
    // A total length is a sum of whole lengths.
    std::cout << "result " << (result ? "true" : "false") << " length "
              << std::llround(after.totalLength) << " crossings " << after.crossingCount << '\n';
    return std::cout.flush() ? 0 : 1;
}
