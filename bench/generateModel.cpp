// generate-model FAMILY CONNECTIONS SEED [--flavour fpga|kxb] [--unused-points]
//                [--counterpart-steps] [--refuse-hash K] [--scale K]
// generate-model --families
// Writes a generated model as a model file of the host program to standard output, with one
// run over all its groups, every coordinate multiplied by the scale (1 unless given); or lists
// the families, one name a line.

#include "bench/HostModelWriter.h"
#include "bench/ModelGenerator.h"
#include "bench/scaledModel.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

using dtwst2::bench::LayoutFamily;

int usage(const std::string& fault)
{
    std::cerr << "generate-model: " << fault << "\n"
              << "usage: generate-model FAMILY CONNECTIONS SEED [--flavour fpga|kxb] "
                 "[--unused-points] [--counterpart-steps] [--refuse-hash K] [--scale K]\n"
                 "       generate-model --families\nfamilies:";
    for (LayoutFamily family : dtwst2::bench::allFamilies()) {
        std::cerr << ' ' << dtwst2::bench::familyName(family);
    }
    std::cerr << '\n';
    return 2;
}

// A whole decimal number of at most max; false for anything else.
bool parseCount(const std::string& text, unsigned long max, unsigned long& value)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
        text.size() > 10) {
        return false;
    }
    value = std::strtoul(text.c_str(), nullptr, 10);
    return value <= max;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--families") {
        for (LayoutFamily family : dtwst2::bench::allFamilies()) {
            std::cout << dtwst2::bench::familyName(family) << '\n';
        }
        return 0;
    }
    if (argc < 4) {
        return usage("three arguments needed");
    }
    LayoutFamily family;
    if (!dtwst2::bench::findFamily(argv[1], family)) {
        return usage(std::string("unknown family '") + argv[1] + "'");
    }
    unsigned long connections = 0;
    unsigned long seed = 0;
    unsigned long refuseHash = 0;
    unsigned long scale = 1;
    if (!parseCount(argv[2], 1000000, connections)) {
        return usage(std::string("bad connection count '") + argv[2] + "'");
    }
    if (!parseCount(argv[3], 4294967295ul, seed)) {
        return usage(std::string("bad seed '") + argv[3] + "'");
    }
    dtwst2::bench::SHostRun run = {false, false};
    dtwst2::bench::SHostFile file = {"fpga", {}, 0};
    for (int i = 4; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--flavour" && i + 1 < argc &&
            (std::string(argv[i + 1]) == "fpga" || std::string(argv[i + 1]) == "kxb")) {
            file.flavour = argv[++i];
        } else if (option == "--unused-points") {
            run.useUnusedPoints = true;
        } else if (option == "--counterpart-steps") {
            run.useCounterpartSteps = true;
        } else if (option == "--refuse-hash" && i + 1 < argc &&
                   parseCount(argv[i + 1], 4294967295ul, refuseHash) && refuseHash > 0) {
            file.refuseHash = static_cast<unsigned>(refuseHash);
            ++i;
        } else if (option == "--scale" && i + 1 < argc &&
                   parseCount(argv[i + 1], 2147483647ul, scale) && scale > 0) {
            ++i;
        } else {
            return usage("bad option '" + option + "'");
        }
    }
    file.runs.push_back(run);
    const dtwst2::bench::SGeneratedModel model =
        dtwst2::bench::generateModel(family, connections, static_cast<std::uint32_t>(seed));
    dtwst2::bench::writeHostModel(dtwst2::bench::scaledModel(model, static_cast<int>(scale)), file,
                                  std::cout);
    return std::cout ? 0 : 1;
}
