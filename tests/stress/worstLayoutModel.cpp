// worst-layout-model LAYOUT CONNECTIONS SEED [--flavour fpga|kxb] [--cancel-after POLLS]
// Writes a worst layout as a model file of the host program to standard output, with two runs
// over its group: one plain, one with the unused-point pass and counterpart steps; with
// --cancel-after, each run is cancelled after that many polls.

#include "bench/HostModelWriter.h"
#include "tests/stress/worstLayouts.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace {

using dtwst2::stress::WorstLayout;

int usage(const std::string& fault)
{
    std::cerr << "worst-layout-model: " << fault << "\n"
              << "usage: worst-layout-model LAYOUT CONNECTIONS SEED [--flavour fpga|kxb] "
                 "[--cancel-after POLLS]\n"
                 "layouts:";
    for (WorstLayout layout : dtwst2::stress::allWorstLayouts()) {
        std::cerr << ' ' << dtwst2::stress::worstLayoutName(layout);
    }
    std::cerr << '\n';
    return 2;
}

// A whole decimal number of at most max; false for anything else.
bool parseCount(const std::string& text, unsigned long max, unsigned long& value)
{
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    value = std::strtoul(text.c_str(), nullptr, 10);
    return value <= max;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        return usage("three arguments needed");
    }
    WorstLayout layout;
    if (!dtwst2::stress::findWorstLayout(argv[1], layout)) {
        return usage(std::string("unknown layout '") + argv[1] + "'");
    }
    unsigned long connections = 0;
    unsigned long seed = 0;
    if (!parseCount(argv[2], 1000000, connections)) {
        return usage(std::string("bad connection count '") + argv[2] + "'");
    }
    if (!parseCount(argv[3], 4294967295ul, seed)) {
        return usage(std::string("bad seed '") + argv[3] + "'");
    }
    std::string flavour = "fpga";
    bool cancelled = false;
    unsigned long cancelAfterPolls = 0;
    for (int i = 4; i < argc; ++i) {
        const std::string option = argv[i];
        const std::string value = i + 1 < argc ? argv[i + 1] : "";
        if (option == "--flavour" && (value == "fpga" || value == "kxb")) {
            flavour = value;
        } else if (option == "--cancel-after" && parseCount(value, 4294967295ul, cancelAfterPolls)) {
            cancelled = true;
        } else {
            return usage("bad option '" + option + "'");
        }
        ++i;
    }
    std::ostringstream written;
    dtwst2::bench::writeHostModel(
        dtwst2::stress::generateWorstLayout(layout, connections, static_cast<std::uint32_t>(seed)),
        flavour, {{false, false}, {true, true}}, written);
    nlohmann::json model = nlohmann::json::parse(written.str());
    if (cancelled) {
        for (nlohmann::json& run : model["runs"]) {
            run["cancelAfterPolls"] = cancelAfterPolls;
        }
    }
    std::cout << model.dump() << '\n';
    return std::cout ? 0 : 1;
}
