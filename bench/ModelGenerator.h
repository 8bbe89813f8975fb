#ifndef BENCH_MODELGENERATOR_H
#define BENCH_MODELGENERATOR_H

#include "bench/GeneratedModel.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dtwst2 {
namespace bench {

// The layouts the engine meets on boards. Each untangles the pins of the component(s) "U..."
// against far ends on other components, and asks for one group per "U..." component.
enum class LayoutFamily {
    separatedSquares,       // pins and far ends in two squares side by side, wired at random
    overlappingClouds,      // pins and far ends scattered in two overlapping squares
    pinGridToConnectorRow,  // a pin grid 32 pins wide (32x32 at 1,000) against a connector row
    facingRows,             // a row of pins facing a row of far ends, wired at random
    unusedPins,             // as separatedSquares, with a fifth of the pins left unused
    differentialPairs,      // pins in pairs only, moved as units (an isDiffOnly group)
    wholeBoard,             // many small components, each wired to its neighbour by short wires
};

const std::vector<LayoutFamily>& allFamilies();

// The family's name in file names and tables: "separated-squares", "whole-board", ...
std::string familyName(LayoutFamily family);

// The family of that name; false, family untouched, for a name of none.
bool findFamily(const std::string& name, LayoutFamily& family);

// A model of the family with connectionCount connections (the pairs family rounds down to an
// even count), the same for the same arguments on every machine.
SGeneratedModel generateModel(LayoutFamily family, std::size_t connectionCount,
                              std::uint32_t seed);

}  // namespace bench
}  // namespace dtwst2

#endif
