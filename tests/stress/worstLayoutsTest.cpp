/*
 * Checks the generated layouts at one size, 250 connections. The first test covers what the
 * layouts have in common: names that can be looked up, the two components, the wiring in pin order
 * and the single group. The other tests each take one layout and check its shape by counting the
 * points on each spot or by listing the far end of each connection.
 */
#include "tests/stress/worstLayouts.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace {

using dtwst2::bench::SGeneratedComponent;
using dtwst2::bench::SGeneratedConnection;
using dtwst2::bench::SGeneratedModel;
using dtwst2::stress::WorstLayout;
using dtwst2::stress::generateWorstLayout;

// Not a multiple of 100, so the coincident layout has to end with a stack that is only partly
// filled.
const std::size_t connectionCount = 250;

// How many points of the component stand on each spot.
std::map<std::pair<int, int>, std::size_t> pointsPerSpot(const SGeneratedComponent& component)
{
    std::map<std::pair<int, int>, std::size_t> counts;
    for (const auto& point : component.points) {
        // operator[] starts a new spot at 0, so its first point makes the count 1.
        ++counts[{point.location.x(), point.location.y()}];
    }
    return counts;
}

// The result follows the order of the connections. It is also the order of the pins because
// connection i starts at pin i, which the first test checks.
std::vector<std::size_t> farEndsInPinOrder(const SGeneratedModel& model)
{
    std::vector<std::size_t> farEnds;
    for (const SGeneratedConnection& connection : model.connections) {
        farEnds.push_back(connection.second.point);
    }
    return farEnds;
}

TEST(WorstLayouts, WireEveryPinOfU1ToJ1AndAskForAllOfThem)
{
    for (WorstLayout layout : dtwst2::stress::allWorstLayouts()) {
        const std::string name = dtwst2::stress::worstLayoutName(layout);
        SCOPED_TRACE(name);
        WorstLayout found = WorstLayout::collinear;
        EXPECT_TRUE(dtwst2::stress::findWorstLayout(name, found));
        EXPECT_EQ(found, layout);

        const SGeneratedModel model = generateWorstLayout(layout, connectionCount, 7);
        // The size checks that guard an index or a loop are ASSERTs, which end the test before an
        // element that does not exist is read.
        ASSERT_EQ(model.components.size(), 2u);
        const SGeneratedComponent& pins = model.components[0];
        EXPECT_EQ(pins.name, "U1");
        EXPECT_EQ(model.components[1].name, "J1");
        ASSERT_EQ(model.connections.size(), connectionCount);
        ASSERT_EQ(pins.points.size(), connectionCount);
        std::set<int> nets;
        for (std::size_t i = 0; i < connectionCount; ++i) {
            EXPECT_EQ(model.connections[i].first.component, 0u);
            EXPECT_EQ(model.connections[i].first.point, i);
            EXPECT_EQ(model.connections[i].second.component, 1u);
            nets.insert(pins.points[i].netIndex);
        }
        // As many different net indexes as pins means that no two pins share a net.
        EXPECT_EQ(nets.size(), connectionCount);
        ASSERT_EQ(model.groups.size(), 1u);
        EXPECT_EQ(model.groups[0].component, "U1");
        EXPECT_EQ(model.groups[0].pointNames.size(), connectionCount);
    }
    // Starts from a value other than the first table entry, so a lookup that fell back to that
    // entry would show up here.
    WorstLayout untouched = WorstLayout::coincident;
    EXPECT_FALSE(dtwst2::stress::findWorstLayout("diagonal", untouched));
    EXPECT_EQ(untouched, WorstLayout::coincident);
}

TEST(WorstLayouts, CollinearPutsEveryPointOnOneLineWiredBySeed)
{
    const SGeneratedModel model = generateWorstLayout(WorstLayout::collinear, connectionCount, 7);
    for (const SGeneratedComponent& component : model.components) {
        for (const auto& [spot, count] : pointsPerSpot(component)) {
            // spot.second is the y coordinate, so every point lies on the line y = 0; the count of
            // 1 shows that no two points of a component coincide.
            EXPECT_EQ(spot.second, 0);
            EXPECT_EQ(count, 1u);
        }
    }
    EXPECT_EQ(model.components[1].points.size(), connectionCount);
    // Seed 7 must give the same wiring on a second call, while seed 8 must give another one. Only
    // the order of the far ends is compared, since the places do not depend on the seed.
    EXPECT_EQ(farEndsInPinOrder(model),
              farEndsInPinOrder(generateWorstLayout(WorstLayout::collinear, connectionCount, 7)));
    EXPECT_NE(farEndsInPinOrder(model),
              farEndsInPinOrder(generateWorstLayout(WorstLayout::collinear, connectionCount, 8)));
}

TEST(WorstLayouts, CoincidentStacksAHundredPointsOnEachSpot)
{
    const SGeneratedModel model = generateWorstLayout(WorstLayout::coincident, connectionCount, 7);
    for (const SGeneratedComponent& component : model.components) {
        SCOPED_TRACE(component.name);
        // A multiset keeps both stacks of 100, which a set would merge into one. It also leaves
        // open which spot holds the stack of 50.
        std::multiset<std::size_t> stacks;
        for (const auto& entry : pointsPerSpot(component)) {
            stacks.insert(entry.second);
        }
        EXPECT_EQ(stacks, (std::multiset<std::size_t>{50, 100, 100}));
    }
}

TEST(WorstLayouts, SharedFarEndWiresEveryPinToOnePoint)
{
    const SGeneratedModel model = generateWorstLayout(WorstLayout::sharedFarEnd, connectionCount, 7);
    EXPECT_EQ(model.components[1].points.size(), 1u);
    // All 250 connections must end at point 0, the only point of J1.
    EXPECT_EQ(farEndsInPinOrder(model), std::vector<std::size_t>(connectionCount, 0));
    // As many spots as pins means that no two pins stand on the same place, unlike in the
    // coincident layout.
    EXPECT_EQ(pointsPerSpot(model.components[0]).size(), connectionCount);
}

}  // namespace
