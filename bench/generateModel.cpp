// generate-model FAMILY CONNECTIONS SEED [--flavour fpga|kxb] [--unused-points]
//                [--counterpart-steps] [--refuse-hash K] [--scale K]
// generate-model --families
// generate-model --help
// Writes a generated model as a model file of the host program to standard output, with one
// run over all its groups, every coordinate multiplied by the scale (1 unless given); or lists
// the families, one name a line; or prints the usage.

#include "bench/HostModelWriter.h"
#include "bench/ModelGenerator.h"
#include "bench/scaledModel.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace {

using dtwst2::bench::LayoutFamily;

const int refusedStatus = 2;

void printUsage(std::ostream& out)
{
    out << "usage: generate-model FAMILY CONNECTIONS SEED [--flavour fpga|kxb] "
           "[--unused-points] [--counterpart-steps] [--refuse-hash K] [--scale K]\n"
           "       generate-model --families\n"
           "       generate-model --help\nfamilies:";
    for (LayoutFamily family : dtwst2::bench::allFamilies()) {
        out << ' ' << dtwst2::bench::familyName(family);
    }
    out << '\n';
}

int refuse(const std::string& fault)
{
    std::cerr << "generate-model: " << fault << '\n';
    printUsage(std::cerr);
    return refusedStatus;
}

// Reads text as a whole decimal number from least to greatest; answers the fault, "--scale
// 3000000000 is too large (at most 2147483647)", or "" with value set.
std::string readCount(const std::string& what, const std::string& text, unsigned long least,
                      unsigned long greatest, unsigned long& value)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return "bad " + what + " '" + text + "' (expected a whole number)";
    }
    const std::size_t firstDigit = std::min(text.find_first_not_of('0'), text.size() - 1);
    const std::string digits = text.substr(firstDigit);
    // A number of more digits than greatest is larger; one of no more fits an unsigned long long.
    const bool tooLarge =
        digits.size() > std::to_string(greatest).size() || std::stoull(digits) > greatest;
    if (tooLarge) {
        return what + " " + text + " is too large (at most " + std::to_string(greatest) + ")";
    }
    value = static_cast<unsigned long>(std::stoull(digits));
    if (value < least) {
        return what + " " + text + " is too small (at least " + std::to_string(least) + ")";
    }
    return "";
}

bool isHelp(const char* argument)
{
    return std::string(argument) == "--help" || std::string(argument) == "-h";
}

}  // namespace

int main(int argc, char** argv)
{
    if (std::any_of(argv + 1, argv + argc, isHelp)) {
        printUsage(std::cout);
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
    dtwst2::bench::writeHostModel(dtwst2::bench::scaledModel(model, static_cast<int>(scale)), file,
                                  std::cout);
    return std::cout.flush() ? 0 : 1;
}
