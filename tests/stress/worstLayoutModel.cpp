// worst-layout-model LAYOUT CONNECTIONS SEED [--flavour fpga|kxb] [--cancel-after POLLS]
// Writes a worst layout as a model file of the host program to standard output, with two runs
// over its group: one plain, one with the unused-point pass and counterpart steps; with
// --cancel-after, each run is cancelled after that many polls.

#include "bench/HostModelWriter.h"
#include "tests/stress/worstLayouts.h"
#include "utilities/conversions.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <sstream>
#include <string>

namespace {

using dtwst2::stress::WorstLayout;

// A whole decimal number of 0 or more, written as the whole argument.
bool readCount(const std::string& text, int& count)
{
    int value = 0;
    if (!utilities::tryParseInt(text, value) || value < 0) {
        return false;
    }
    count = value;
    return true;
}

struct Arguments {
    WorstLayout layout = WorstLayout::collinear;
    int connections = 0;
    int seed = 0;
    std::string flavour = "fpga";
    int cancelAfterPolls = -1;
};

// The fault of the first argument that is not right, or "" when all are.
std::string readArguments(int argc, char** argv, Arguments& arguments)
{
    if (argc < 4) {
        return "three arguments needed";
    }
    if (!dtwst2::stress::findWorstLayout(argv[1], arguments.layout)) {
        return std::string("unknown layout '") + argv[1] + "'";
    }
    if (!readCount(argv[2], arguments.connections) || !readCount(argv[3], arguments.seed)) {
        return "CONNECTIONS and SEED must be whole numbers";
    }
    for (int i = 4; i < argc; i += 2) {
        const std::string option = argv[i];
        const std::string value = i + 1 < argc ? argv[i + 1] : "";
        const bool known = (option == "--flavour" && (value == "fpga" || value == "kxb")) ||
                           (option == "--cancel-after" && readCount(value, arguments.cancelAfterPolls));
        if (!known) {
            return "bad option '" + option + "'";
        }
        if (option == "--flavour") {
            arguments.flavour = value;
        }
    }
    return "";
}

}  // namespace

int main(int argc, char** argv)
{
    Arguments arguments;
    const std::string fault = readArguments(argc, argv, arguments);
    if (!fault.empty()) {
        std::cerr << "worst-layout-model: " << fault << "\nusage: worst-layout-model LAYOUT "
                  << "CONNECTIONS SEED [--flavour fpga|kxb] [--cancel-after POLLS]\nlayouts:";
        for (WorstLayout layout : dtwst2::stress::allWorstLayouts()) {
            std::cerr << ' ' << dtwst2::stress::worstLayoutName(layout);
        }
        std::cerr << '\n';
        return 2;
    }

    std::ostringstream written;
    const dtwst2::bench::SHostFile file = {arguments.flavour, {{false, false}, {true, true}}, 0};
    dtwst2::bench::writeHostModel(
        dtwst2::stress::generateWorstLayout(arguments.layout,
                                            static_cast<std::size_t>(arguments.connections),
                                            static_cast<std::uint32_t>(arguments.seed)),
        file, written);
    nlohmann::json model = nlohmann::json::parse(written.str());
    if (arguments.cancelAfterPolls >= 0) {
        for (nlohmann::json& run : model["runs"]) {
            run["cancelAfterPolls"] = arguments.cancelAfterPolls;
        }
    }
    std::cout << model.dump() << '\n';
    return std::cout ? 0 : 1;
}
