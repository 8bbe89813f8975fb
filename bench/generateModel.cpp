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
#include <map>
#include <string>
#include <utility>
#include <vector>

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

int refuse(const std::string& fault)
{
    return dtwst2::bench::refuseCommandLine(program, fault, usage());
}

// What a model's command line asks for.
struct SRequest {
    LayoutFamily family;
    unsigned long connections;
    unsigned long seed;
    unsigned long scale;
    dtwst2::bench::SHostRun run;
    dtwst2::bench::SHostFile file;
};

typedef std::map<std::string, std::string> Options;

// The fault of the option's value, or "" with it read into value; value untouched when the
// option is not given.
std::string readOptionCount(const Options& options, const std::string& option,
                            unsigned long least, unsigned long greatest, unsigned long& value)
{
    const Options::const_iterator found = options.find(option);
    return found == options.end()
               ? ""
               : dtwst2::bench::readCount(option, found->second, least, greatest, value);
}

// The fault of the options, or "" with what they ask for in request.
std::string readOptions(const Options& options, SRequest& request)
{
    for (const char* alone : {"--families", "--version"}) {
        if (options.count(alone) != 0) {
            return std::string("option '") + alone + "' takes no other argument";
        }
    }
    request.run.useUnusedPoints = options.count("--unused-points") != 0;
    request.run.useCounterpartSteps = options.count("--counterpart-steps") != 0;
    if (options.count("--flavour") != 0) {
        request.file.flavour = options.at("--flavour");
    }
    if (request.file.flavour != "fpga" && request.file.flavour != "kxb") {
        return "unknown flavour '" + request.file.flavour + "' (expected fpga or kxb)";
    }
    unsigned long refuseHash = 0;
    const std::string fault =
        readOptionCount(options, "--refuse-hash", 1, 4294967295ul, refuseHash);
    request.file.refuseHash = static_cast<unsigned>(refuseHash);
    return fault.empty() ? readOptionCount(options, "--scale", 1, 2147483647ul, request.scale)
                         : fault;
}

// The fault of the command line, or "" with what it asks for in request.
std::string readArguments(int argc, char** argv, SRequest& request)
{
    using dtwst2::bench::readCount;
    const std::vector<dtwst2::bench::SOption> known = {
        {"--flavour", true},     {"--unused-points", false}, {"--counterpart-steps", false},
        {"--refuse-hash", true}, {"--scale", true},          {"--families", false},
        {"--version", false}};
    Options options;
    std::vector<std::string> operands;
    std::string fault = dtwst2::bench::splitArguments(argc, argv, known, options, operands);
    if (fault.empty()) {
        fault = readOptions(options, request);
    }
    if (!fault.empty()) {
        return fault;
    }
    if (operands.size() != 3) {
        return "three arguments needed";
    }
    if (!dtwst2::bench::findFamily(operands[0], request.family)) {
        return "unknown family '" + operands[0] + "'";
    }
    fault = readCount("connection count", operands[1], 0, 1000000, request.connections);
    return fault.empty() ? readCount("seed", operands[2], 0, 4294967295ul, request.seed) : fault;
}

}  // namespace

int main(int argc, char** argv)
{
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
    SRequest request = {LayoutFamily::wholeBoard, 0, 0, 1, {false, false}, {"fpga", {}, 0}};
    std::string fault = readArguments(argc, argv, request);
    if (!fault.empty()) {
        return refuse(fault);
    }
    request.file.runs.push_back(request.run);
    dtwst2::bench::SGeneratedModel model = dtwst2::bench::generateModel(
        request.family, request.connections, static_cast<std::uint32_t>(request.seed));
    fault = scaleFault(model, request.scale);
    if (!fault.empty()) {
        return refuse(fault);
    }
    dtwst2::bench::writeHostModel(
        dtwst2::bench::scaledModel(std::move(model), static_cast<int>(request.scale)),
        request.file, std::cout);
    return std::cout.flush() ? 0 : 1;
}
