/*
 * Generates models whose pins on U1 are wired to far ends on J1 in one of a few fixed shapes.
 * generateWorstLayout starts a sketch with the two components, works out the measures of the shape
 * and places and connects the points, then asks for one group of U1's pins. The two random shapes
 * share wireAtRandom and differ only in the functions that place a point by its index. The same
 * names serve for lookup in both directions and as the first part of the model's name.
 */
#include "tests/stress/worstLayouts.h"

#include "bench/ModelSketch.h"
#include "bench/SeededRandom.h"

#include <utility>

namespace dtwst2 {
namespace stress {

namespace {

using bench::ModelSketch;
using bench::SGeneratedModel;
using bench::SPointReference;
using bench::squareSide;
using geometry::Point;

const int pinPitch = 100;
// The number of points on one spot in the coincident layout.
const std::size_t stackHeight = 100;

// Read in both directions by worstLayoutName and findWorstLayout. A new layout needs an entry
// here, in allWorstLayouts and in the switch of generateWorstLayout.
const std::pair<WorstLayout, const char*> layoutNames[] = {
    {WorstLayout::collinear, "collinear"},
    {WorstLayout::coincident, "coincident"},
    {WorstLayout::sharedFarEnd, "shared-far-end"},
};

// Component indexes, which depend on startModel adding U1 before J1.
const std::size_t pins = 0;
const std::size_t farEnds = 1;

// The model of U1 (pins, each on its own net) and J1 (far ends, without nets).
ModelSketch startModel(const std::string& name)
{
    ModelSketch sketch(name);
    sketch.addComponent("U1");
    sketch.addComponent("J1");
    return sketch;
}

SPointReference addPin(ModelSketch& sketch, const Point& location)
{
    // The count of pins made so far numbers the net, so the first pin gets N1, the next N2, and no
    // two pins share a net.
    const std::size_t made = sketch.model().components[pins].points.size();
    return sketch.addPoint(pins, location, "N" + std::to_string(made + 1));
}

SPointReference addFarEnd(ModelSketch& sketch, const Point& location)
{
    return sketch.addPoint(farEnds, location, "");
}

Point gridLocation(std::size_t index, std::size_t columns, int originX)
{
    return bench::gridLocation(index, columns, Point(originX, 0), pinPitch);
}

// Pin i at the i-th place of a line or grid, far end k at the k-th, wired by a permutation.
template <class PinPlace, class FarPlace>
void wireAtRandom(ModelSketch& sketch, std::size_t count, std::uint32_t seed, PinPlace pinPlace,
                  FarPlace farPlace)
{
    // The far ends are made first, in index order, so that every target exists when the pins are
    // wired.
    std::vector<SPointReference> farPoints;
    for (std::size_t k = 0; k < count; ++k) {
        farPoints.push_back(addFarEnd(sketch, farPlace(k)));
    }
    bench::SeededRandom random(seed);
    const std::vector<std::size_t> wiring = random.permutation(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Pin i is created and connected in the same step, so connection i starts at pin i. With a
        // wiring of 2, 0, 1, pin 0 goes to far end 2, pin 1 to far end 0 and pin 2 to far end 1.
        sketch.connect(addPin(sketch, pinPlace(i)), farPoints[wiring[i]]);
    }
}

}  // namespace

const std::vector<WorstLayout>& allWorstLayouts()
{
    static const std::vector<WorstLayout> layouts = {WorstLayout::collinear, WorstLayout::coincident,
                                                     WorstLayout::sharedFarEnd};
    return layouts;
}

std::string worstLayoutName(WorstLayout layout)
{
    for (const auto& entry : layoutNames) {
        if (entry.first == layout) {
            return entry.second;
        }
    }
    // An empty name means that the table has no entry for the layout.
    return "";
}

bool findWorstLayout(const std::string& name, WorstLayout& layout)
{
    for (const auto& entry : layoutNames) {
        if (name == entry.second) {
            layout = entry.first;
            return true;
        }
    }
    return false;
}

SGeneratedModel generateWorstLayout(WorstLayout layout, std::size_t connectionCount,
                                    std::uint32_t seed)
{
    ModelSketch sketch = startModel(worstLayoutName(layout) + "-" + std::to_string(connectionCount));
    // For 250 connections this is 25000: the pins stand at x 0 to 24900 and the far ends at 25000
    // to 49900, so the two rows do not overlap.
    const int lineLength = static_cast<int>(connectionCount) * pinPitch;
    // Rounds up, so a last stack that is not full still gets a spot: 250 connections give 349 /
    // 100 = 3 stacks.
    const std::size_t stacks = (connectionCount + stackHeight - 1) / stackHeight;
    const std::size_t stackColumns = squareSide(stacks);
    const int farOrigin = 2 * static_cast<int>(stackColumns) * pinPitch;
    switch (layout) {
    case WorstLayout::collinear:
        wireAtRandom(
            sketch, connectionCount, seed,
            [](std::size_t i) { return Point(static_cast<int>(i) * pinPitch, 0); },
            [lineLength](std::size_t k) { return Point(lineLength + static_cast<int>(k) * pinPitch, 0); });
        break;
    case WorstLayout::coincident:
        // Whole division puts 100 successive indexes on one spot: 0 to 99 on the first, 100 to 199
        // on the second. Far ends use the same grid, moved right by farOrigin.
        wireAtRandom(
            sketch, connectionCount, seed,
            [stackColumns](std::size_t i) { return gridLocation(i / stackHeight, stackColumns, 0); },
            [stackColumns, farOrigin](std::size_t k) {
                return gridLocation(k / stackHeight, stackColumns, farOrigin);
            });
        break;
    // Nothing is random in this layout, so the seed has no effect on it.
    case WorstLayout::sharedFarEnd: {
        const std::size_t side = squareSide(connectionCount);
        const SPointReference farEnd =
            addFarEnd(sketch, Point(3 * static_cast<int>(side) * pinPitch, 0));
        for (std::size_t i = 0; i < connectionCount; ++i) {
            sketch.connect(addPin(sketch, gridLocation(i, side, 0)), farEnd);
        }
        break;
    }
    }
    // Comes after the switch, when U1 has all its pins.
    sketch.requestAllPoints(pins, false);
    return sketch.model();
}

}  // namespace stress
}  // namespace dtwst2
