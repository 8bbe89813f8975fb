#include "bench/scaledModel.h"

#include "bench/ModelBuilder.h"
#include "bench/ModelGenerator.h"
#include "geometry/Rect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace dtwst2 {
namespace bench {
namespace {

using geometry::Point;

// The largest coordinate of the model by magnitude.
int reachOf(const SGeneratedModel& model)
{
    int reach = 0;
    for (const SGeneratedComponent& component : model.components) {
        for (const SGeneratedPoint& point : component.points) {
            reach = std::max({reach, std::abs(point.location.x()), std::abs(point.location.y())});
        }
    }
    return reach;
}

// The model moved so that the centre of its bounding box lies at the origin.
SGeneratedModel centred(SGeneratedModel model)
{
    geometry::Rect box(model.components[0].points[0].location,
                       model.components[0].points[0].location);
    for (const SGeneratedComponent& component : model.components) {
        for (const SGeneratedPoint& point : component.points) {
            box.extend(point.location);
        }
    }
    const Point centre = box.center();
    for (SGeneratedComponent& component : model.components) {
        for (SGeneratedPoint& point : component.points) {
            point.location = point.location - centre;
        }
    }
    return model;
}

TEST(ScaledModel, MultipliesEveryCoordinateAndSaturatesAtTheEndsOfTheRange)
{
    // The pin grid reaches to negative x, the connector row lies below y = 0.
    const SGeneratedModel model = generateModel(LayoutFamily::pinGridToConnectorRow, 40, 1);
    const SGeneratedModel byThousand = scaledModel(model, 1000);
    const SGeneratedModel byMost = scaledModel(model, INT_MAX);
    ASSERT_EQ(byThousand.components.size(), model.components.size());
    for (std::size_t c = 0; c < model.components.size(); ++c) {
        for (std::size_t p = 0; p < model.components[c].points.size(); ++p) {
            const Point location = model.components[c].points[p].location;
            SCOPED_TRACE(::testing::Message() << location);
            EXPECT_EQ(byThousand.components[c].points[p].location,
                      Point(location.x() * 1000, location.y() * 1000));
            const Point saturated = byMost.components[c].points[p].location;
            EXPECT_EQ(saturated.x(), location.x() > 0 ? INT_MAX : location.x() < 0 ? INT_MIN : 0);
            EXPECT_EQ(saturated.y(), location.y() > 0 ? INT_MAX : location.y() < 0 ? INT_MIN : 0);
        }
    }
    EXPECT_EQ(reachOf(byThousand), 1000 * reachOf(model));
}

TEST(ScaledModel, KeepsEveryCrossingOfEveryFamilyUpToTheEndsOfTheRange)
{
    for (LayoutFamily family : allFamilies()) {
        SCOPED_TRACE(familyName(family));
        // Spread over both signs, so that differences of coordinates reach 4 * 10^9.
        const SGeneratedModel model = centred(generateModel(family, 300, 1));
        const int factor = 2000000000 / reachOf(model);
        const SBuiltModel built = buildModel(model, nullptr);
        const SBuiltModel scaled = buildModel(scaledModel(model, factor), nullptr);
        EXPECT_EQ(scaled.model->getStatistics().crossingCount,
                  built.model->getStatistics().crossingCount)
            << "scaled by " << factor;
    }
}

}  // namespace
}  // namespace bench
}  // namespace dtwst2
