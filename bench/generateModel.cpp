// generate-model FAMILY CONNECTIONS SEED [--flavour fpga|kxb] [--unused-points]
//                [--counterpart-steps] [--refuse-hash K] [--scale K]
// generate-model --families | --version | --help
// Writes a generated model as a model file of the host program to standard output, with one
// run over all its groups, every coordinate multiplied by the scale (1 unless given); or lists
// the families, one name a line; or prints the version or the usage.

#include "bench/CommandLine.h"
#include "bench/HostModelWriter.h"
#include "bench/ModelGenerator.h"
#include "bench/scaledModel.h"

#include <iostream>
#include <string>

namespace {

using dtwst2::bench::LayoutFamily;

const char* const program = "generate-model";

std::string usage()
{
    std::string text =
        "usage: generate-model FAMILY CONNECTIONS SEED [--flavour fpga|kxb] "
        "[--unused-points] [--counterpart-steps] [--refuse-hash K] [--scale K]\n"
        "       generate-model --families | --version | --help\n"
        "Writes the model of FAMILY with CONNECTIONS connections (0 to 1000000, an even count\n"
        "for differential-pairs, rounded down) drawn from SEED (0 to 4294967295) to standard\n"
        "output, as a model file of detwist with one run over all its groups; the same arguments\n"
        "give the same model on every machine.\n"
        "  --flavour fpga|kxb   the engine the file asks for: fpga unless given\n"
        "  --unused-points      the run first moves nets onto unused points (useUnusedPoints)\n"
        "  --counterpart-steps  in the fpga flavour a refused exchange may give way to its\n"
        "                       counterpart, the exchange of the far ends (useCounterpartSteps)\n"
        "  --refuse-hash K      every component's checker refuses the steps whose text hashes to a\n"
        "                       multiple of K (refuseHash, 1 to 4294967295); else it allows all\n"
        "  --scale K            multiplies every coordinate by K (1 unless given); refused when a\n"
        "                       coordinate would leave the signed 32-bit range\n"
        "  --families           lists the families, one name a line\n"
        "  --version            prints the version: generate-model " DTWST2_VERSION "\n"
        "  -h, --help           prints this usage\n"
        "families:";
    for (LayoutFamily family : dtwst2::bench::allFamilies()) {
        text += ' ' + dtwst2::bench::familyName(family);
    }
    return text + '\n';
}

int refuse(const std::string& fault)
{
    return dtwst2::bench::refuseCommandLine(program, fault, usage());
}

// The fault of a scale that puts a coordinate of the model outside the signed 32-bit range,
// or "".
std::string scaleFault(const dtwst2::bench::SGeneratedModel& model, unsigned long scale)
{
    const int largest = dtwst2::bench::largestExactScale(model);
    if (scale <= static_cast<unsigned long>(largest)) {
        return "";
    }
    return "--scale " + std::to_string(scale) +
           " puts coordinates outside the signed 32-bit range (at most " +
           std::to_string(largest) + " for this model)";
}

}  // namespace

int main(int argc, char** argv)
{
    using dtwst2::bench::readCount;
    if (dtwst2::bench::asksForHelp(argc, argv)) {
        return dtwst2::bench::printHelp(usage());
    }
    if (argc == 2 && std::string(argv[1]) == "--version") {
        std::cout << program << ' ' << DTWST2_VERSION << '\n';
        return std::cout.flush() ? 0 : 1;
    }
    if (argc == 2 && std::string(argv[1]) == "--families") {
        for (LayoutFamily family : dtwst2::bench::allFamilies()) {
            std::cout << dtwst2::bench::familyName(family) << '\n';
        }
        return std::cout.flush() ? 0 : 1;
    }
    if (argc < 4) {
        return refuse("three arguments needed");
    }
    LayoutFamily family;
    if (!dtwst2::bench::findFamily(argv[1], family)) {
        return refuse(std::string("unknown family '") + argv[1] + "'");
    }
    unsigned long connections = 0;
    unsigned long seed = 0;
    unsigned long refuseHash = 0;
    unsigned long scale = 1;
    std::string fault = readCount("connection count", argv[2], 0, 1000000, connections);
    if (fault.empty()) {
        fault = readCount("seed", argv[3], 0, 4294967295ul, seed);
    }
    dtwst2::bench::SHostRun run = {false, false};
    dtwst2::bench::SHostFile file = {"fpga", {}, 0};
    for (int i = 4; i < argc && fault.empty(); ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        const std::string value = hasValue ? argv[i + 1] : "";
        if (option == "--unused-points") {
            run.useUnusedPoints = true;
        } else if (option == "--counterpart-steps") {
            run.useCounterpartSteps = true;
        } else if (option != "--flavour" && option != "--refuse-hash" && option != "--scale") {
            fault = "unknown option '" + option + "'";
        } else if (!hasValue) {
            fault = option + " needs a value";
        } else if (option == "--flavour") {
            fault = value == "fpga" || value == "kxb"
                        ? ""
                        : "unknown flavour '" + value + "' (expected fpga or kxb)";
            file.flavour = value;
            ++i;
        } else if (option == "--refuse-hash") {
            fault = readCount(option, value, 1, 4294967295ul, refuseHash);
            file.refuseHash = static_cast<unsigned>(refuseHash);
            ++i;
        } else {
            fault = readCount(option, value, 1, 2147483647ul, scale);
            ++i;
        }
    }
    if (!fault.empty()) {
        return refuse(fault);
    }
    file.runs.push_back(run);
    const dtwst2::bench::SGeneratedModel model =
        dtwst2::bench::generateModel(family, connections, static_cast<std::uint32_t>(seed));
    fault = scaleFault(model, scale);
    if (!fault.empty()) {
        return refuse(fault);
    }
    dtwst2::bench::writeHostModel(dtwst2::bench::scaledModel(model, static_cast<int>(scale)), file,
                                  std::cout);
    return std::cout.flush() ? 0 : 1;
}
