#include "tests/stress/worstLayouts.h"

#include "bench/SeededRandom.h"

#include <utility>

namespace dtwst2 {
namespace stress {

namespace {

using bench::SGeneratedComponent;
using bench::SGeneratedModel;
using bench::SPointReference;
using geometry::Point;

const int pinPitch = 100;
const std::size_t stackHeight = 100;

const std::pair<WorstLayout, const char*> layoutNames[] = {
    {WorstLayout::collinear, "collinear"},
    {WorstLayout::coincident, "coincident"},
    {WorstLayout::sharedFarEnd, "shared-far-end"},
};

// The model of U1 (pins, each on its own net) and J1 (far ends, without nets), with the group
// of all of U1's pins.
class WorstModel {
public:
    explicit WorstModel(const std::string& name)
    {
        model_.name = name;
        model_.components.resize(2);
        model_.components[pins].name = "U1";
        model_.components[farEnds].name = "J1";
        model_.groups.push_back(bench::SGeneratedGroup{"U1", {}, false});
    }

    SPointReference addPin(const Point& location)
    {
        SGeneratedComponent& u1 = model_.components[pins];
        const std::string net = "N" + std::to_string(u1.points.size() + 1);
        u1.nets.push_back(net);
        const SPointReference pin = addPoint(pins, location, static_cast<int>(u1.nets.size() - 1));
        model_.groups.front().pointNames.push_back(u1.points.back().name);
        return pin;
    }

    SPointReference addFarEnd(const Point& location) { return addPoint(farEnds, location, -1); }

    void connect(const SPointReference& pin, const SPointReference& farEnd)
    {
        model_.connections.push_back(bench::SGeneratedConnection{pin, farEnd});
    }

    SGeneratedModel& model() { return model_; }

private:
    static const std::size_t pins = 0;
    static const std::size_t farEnds = 1;

    SPointReference addPoint(std::size_t component, const Point& location, int netIndex)
    {
        SGeneratedComponent& target = model_.components[component];
        target.points.push_back({"P" + std::to_string(target.points.size() + 1), location, netIndex});
        return SPointReference{component, target.points.size() - 1};
    }

    SGeneratedModel model_;
};

std::size_t squareSide(std::size_t count)
{
    std::size_t side = 1;
    while (side * side < count) {
        ++side;
    }
    return side;
}

Point gridLocation(std::size_t index, std::size_t columns, int originX)
{
    return Point(originX + static_cast<int>(index % columns) * pinPitch,
                 static_cast<int>(index / columns) * pinPitch);
}

// Pin i at the i-th place of a line or grid, far end k at the k-th, wired by a permutation.
template <class PinPlace, class FarPlace>
void wireAtRandom(WorstModel& sketch, std::size_t count, std::uint32_t seed, PinPlace pinPlace,
                  FarPlace farPlace)
{
    std::vector<SPointReference> farPoints;
    for (std::size_t k = 0; k < count; ++k) {
        farPoints.push_back(sketch.addFarEnd(farPlace(k)));
    }
    bench::SeededRandom random(seed);
    const std::vector<std::size_t> wiring = random.permutation(count);
    for (std::size_t i = 0; i < count; ++i) {
        sketch.connect(sketch.addPin(pinPlace(i)), farPoints[wiring[i]]);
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
    WorstModel sketch(worstLayoutName(layout) + "-" + std::to_string(connectionCount));
    const int lineLength = static_cast<int>(connectionCount) * pinPitch;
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
        wireAtRandom(
            sketch, connectionCount, seed,
            [stackColumns](std::size_t i) { return gridLocation(i / stackHeight, stackColumns, 0); },
            [stackColumns, farOrigin](std::size_t k) {
                return gridLocation(k / stackHeight, stackColumns, farOrigin);
            });
        break;
    case WorstLayout::sharedFarEnd: {
        const std::size_t side = squareSide(connectionCount);
        const SPointReference farEnd =
            sketch.addFarEnd(Point(3 * static_cast<int>(side) * pinPitch, 0));
        for (std::size_t i = 0; i < connectionCount; ++i) {
            sketch.connect(sketch.addPin(gridLocation(i, side, 0)), farEnd);
        }
        break;
    }
    }
    return sketch.model();
}

}  // namespace stress
}  // namespace dtwst2
