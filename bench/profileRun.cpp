// profile-run FAMILY CONNECTIONS fpga|kxb [--unused-points] [SEED]
// One run of the engine over a generated model, for a profiler: the model is built first,
// then run once; prints the run's result and the statistics after it.

#include "bench/BenchModels.h"
#include "bench/BenchRun.h"
#include "bench/CommandLine.h"

#include <cmath>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace dtwst2::bench;

// The ranges and the default seed are spelled out here and set separately in the code below, so a
// change to one needs the same change in the other.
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
    std::map<std::string, std::string> options;
    std::vector<std::string> operands;
    const std::string fault =
        splitArguments(argc, argv, {{"--unused-points", false}}, options, operands);
    if (!fault.empty()) {
        return fault;
    }
    variant.useUnusedPoints = options.count("--unused-points") != 0;
    // The operands are indexed from here on, so their number is checked first: three, or four with
    // a seed.
    if (operands.size() < 3) {
        return "three arguments needed";
    }
    if (operands.size() > 4) {
        return "more than one seed: '" + operands[3] + "', '" + operands[4] + "'";
    }
    if (!findFamily(operands[0], family)) {
        return "unknown family '" + operands[0] + "'";
    }
    const std::string countFault =
        readCount("connection count", operands[1], 0, 1000000, connections);
    if (!countFault.empty()) {
        return countFault;
    }
    // Stored before it is checked. After a fault the output arguments may be partly filled, and
    // the caller must not use them.
    variant.flavour = operands[2];
    if (variant.flavour != "fpga" && variant.flavour != "kxb") {
        return "unknown flavour '" + variant.flavour + "' (expected fpga or kxb)";
    }
    // Without a fourth operand the seed is left alone and keeps the default that main gave it.
    return operands.size() == 4 ? readCount("seed", operands[3], 0, 4294967295ul, seed) : "";
}

}  // namespace

int main(int argc, char** argv)
{
    // Comes before the arguments are read, so that asking for help alone is not refused for
    // lacking the three operands.
    if (asksForHelp(argc, argv)) {
        return printHelp(usage);
    }
    // Has no value until readArguments finds the family; it is used only after the fault check
    // below.
    LayoutFamily family;
    unsigned long connections = 0;
    SRunVariant variant = {"", false};
    unsigned long seed = benchSeed;
    const std::string fault = readArguments(argc, argv, family, connections, variant, seed);
    if (!fault.empty()) {
        return refuseCommandLine("profile-run", fault, usage);
    }
    // The cast loses nothing, as readArguments accepts no seed above 4294967295, the largest
    // 32-bit value. Generating and preparing finish here, apart from the run to be profiled.
    SPreparedRun prepared = prepareRun(
        generateModel(family, connections, static_cast<std::uint32_t>(seed)), variant);
    // A false result is only printed; it does not change the exit status.
    const bool result = prepared.run();
    const dtwst2::data::SModelStatistics after = prepared.built.model->getStatistics();
    // A total length is a sum of whole lengths.
    std::cout << "result " << (result ? "true" : "false") << " length "
              << std::llround(after.totalLength) << " crossings " << after.crossingCount << '\n';
    // Flushed first, so that output that could not be written gives exit status 1.
    return std::cout.flush() ? 0 : 1;
}
