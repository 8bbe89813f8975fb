#include "bench/optimalModel.h"

#include <gtest/gtest.h>

namespace dtwst2 {
namespace bench {
namespace {

using geometry::Point;

// U1 has three unpaired pins, A3 unused, wired crosswise to J1, and two pairs wired each to the
// far ends in front of the other.
SGeneratedModel crossedModel()
{
    SGeneratedModel model;
    model.name = "crossed";
    model.components.push_back(SGeneratedComponent{
        "J1", {}, {{"F1", Point(20, 10), -1}, {"F2", Point(0, 10), -1},
                   {"G1", Point(50, 110), -1}, {"G2", Point(52, 110), -1},
                   {"H1", Point(0, 110), -1}, {"H2", Point(2, 110), -1}}, {}});
    model.components.push_back(SGeneratedComponent{
        "U1", {}, {{"A1", Point(0, 0), -1}, {"A2", Point(10, 0), -1}, {"A3", Point(20, 0), -1},
                   {"B1", Point(0, 100), -1}, {"B2", Point(2, 100), -1},
                   {"B3", Point(50, 100), -1}, {"B4", Point(52, 100), -1}},
        {{"B1", "B2", -1}, {"B3", "B4", -1}}});
    const std::size_t pins[][2] = {{0, 0}, {1, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}};
    for (const std::size_t* pin : pins) {
        model.connections.push_back(SGeneratedConnection{{1, pin[0]}, {0, pin[1]}});
    }
    model.groups.push_back(SGeneratedGroup{"U1", {"A1", "A2", "A3"}, false});
    model.groups.push_back(SGeneratedGroup{"U1", {"B1", "B2", "B3", "B4"}, true});
    return model;
}

TEST(OptimalModel, MovesPinsOntoTheShortestAssignmentUnusedPinsIncludedAndPairsMemberByMember)
{
    const SGeneratedModel model = crossedModel();
    const SGeneratedModel optimal = optimalModel(model);
    // A1's wire to F1 takes the unused A3, A2's to F2 takes A1; the pairs change places, the
    // first member's wire onto the other pair's first member.
    const std::string expected[] = {"A3", "A1", "B3", "B4", "B1", "B2"};
    ASSERT_EQ(optimal.connections.size(), model.connections.size());
    for (std::size_t index = 0; index < model.connections.size(); ++index) {
        SCOPED_TRACE(index);
        const SGeneratedConnection& connection = optimal.connections[index];
        EXPECT_EQ(connection.first.component, 1u);
        EXPECT_EQ(optimal.components[1].points[connection.first.point].name, expected[index]);
        EXPECT_EQ(connection.second.point, model.connections[index].second.point);
    }
}

}  // namespace
}  // namespace bench
}  // namespace dtwst2
