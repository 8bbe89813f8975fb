#ifndef TESTS_STRESS_WORSTLAYOUTS_H
#define TESTS_STRESS_WORSTLAYOUTS_H

#include "bench/GeneratedModel.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dtwst2 {
namespace stress {

// The layouts that give the divide-and-swap search the least to divide by. Each wires the
// pins of U1 to far ends on J1 and asks for one group of all of U1's pins.
enum class WorstLayout {
    collinear,      // every pin and every far end on one horizontal line, wired at random
    coincident,     // pins and far ends in stacks of 100 on the same spot, wired at random
    sharedFarEnd,   // a square of pins, every one wired to the same single far end
};

const std::vector<WorstLayout>& allWorstLayouts();

// "collinear", "coincident", "shared-far-end".
std::string worstLayoutName(WorstLayout layout);

// The layout of that name; false, layout untouched, for a name of none.
bool findWorstLayout(const std::string& name, WorstLayout& layout);

// The layout with connectionCount connections, the same for the same arguments everywhere.
bench::SGeneratedModel generateWorstLayout(WorstLayout layout, std::size_t connectionCount,
                                           std::uint32_t seed);

}  // namespace stress
}  // namespace dtwst2

#endif
