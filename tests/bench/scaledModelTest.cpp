/*
 * Scales models and holds the result against 64-bit products, crossing counts and a table of
 * expected factors. scaledModel multiplies coordinates and saturates at the ends of int, and
 * largestExactScale gives the greatest factor that does not saturate. Generated layouts are first
 * moved around the origin where a test needs large values of both signs. The largest factor is
 * confirmed by scaling with it and with its successor, so that largestExactScale is checked
 * against what scaledModel does.
 */
#include "bench/scaledModel.h"

#include "bench/ModelBuilder.h"
#include "bench/ModelGenerator.h"
#include "geometry/Rect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace dtwst2 {
namespace bench {
namespace {

using geometry::Point;

// The largest coordinate of the model by magnitude.
int reachOf(const SGeneratedModel& model)
{
    // An empty model has reach 0. INT_MIN must not occur among the coordinates, as std::abs has no
    // int result for it.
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
    // The box starts at a real point, so it covers nothing but the model's own locations. The
    // first component must therefore exist and have a point.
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
    // A factor of INT_MAX pushes a coordinate of 2 or more past INT_MAX, and one of -2 or less
    // past INT_MIN, while 1 lands on INT_MAX itself. A coordinate of -1 would give -INT_MAX, one
    // above INT_MIN, so the expectations below rely on the layout having none.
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
        // Rounding down keeps the farthest coordinate within 2 * 10^9, which still fits an int: a
        // reach of 1800 gives the factor 1111111 and the coordinate 1999999800. A reach of 0 would
        // divide by zero.
        const int factor = 2000000000 / reachOf(model);
        const SBuiltModel built = buildModel(model, nullptr);
        const SBuiltModel scaled = buildModel(scaledModel(model, factor), nullptr);
        // Scaling by one positive factor leaves the geometry similar, so a different count can
        // come only from the arithmetic on large coordinates.
        EXPECT_EQ(scaled.model->getStatistics().crossingCount,
                  built.model->getStatistics().crossingCount)
            << "scaled by " << factor;
    }
}

// A model of one component with a point at each location.
SGeneratedModel modelAt(const std::vector<Point>& locations)
{
    SGeneratedComponent component = {"U1", {}, {}, {}};
    for (const Point& location : locations) {
        // The size before the insertion numbers the point, giving P0, P1 and so on.
        component.points.push_back({"P" + std::to_string(component.points.size()), location, -1});
    }
    return SGeneratedModel{"points", {component}, {}, {}};
}

// Whether scaledModel multiplies every coordinate by factor without saturating.
bool scalesExactly(const SGeneratedModel& model, int factor)
{
    const SGeneratedModel scaled = scaledModel(model, factor);
    for (std::size_t c = 0; c < model.components.size(); ++c) {
        for (std::size_t p = 0; p < model.components[c].points.size(); ++p) {
            const Point from = model.components[c].points[p].location;
            const Point to = scaled.components[c].points[p].location;
            // The product is formed in 64 bits, so it cannot overflow, and a saturated coordinate
            // shows up as a difference. A model without points scales exactly by any factor.
            if (to.x() != std::int64_t{from.x()} * factor ||
                to.y() != std::int64_t{from.y()} * factor) {
                return false;
            }
        }
    }
    return true;
}

// The factor scales exactly, and one more leaves the range unless it is the largest int.
void expectLargestExactFactor(const SGeneratedModel& model, int factor)
{
    EXPECT_TRUE(scalesExactly(model, factor)) << "scaled by " << factor;
    // For INT_MAX the successor does not exist as an int, and computing it would overflow.
    if (factor < INT_MAX) {
        EXPECT_FALSE(scalesExactly(model, factor + 1)) << "scaled by " << factor + 1;
    }
}

TEST(ScaledModel, LargestExactScaleIsBoundByTheFarthestCoordinateOfEitherSign)
{
    // The negative side reaches one further than the positive: 2 * 1073741823 is 2147483646 and
    // one more factor overflows, while -2 * 1073741824 is exactly INT_MIN. With 1800 and -1000 the
    // positive side decides: 1800 * 1193046 is 2147482800, and the next factor gives 2147484600.
    const struct {
        std::vector<Point> locations;
        int expected;
    } rows[] = {
        {{},                                        INT_MAX},
        {{Point(0, 0), Point(0, 0)},                INT_MAX},
        {{Point(1, 0)},                             INT_MAX},
        {{Point(0, -1)},                            INT_MAX},
        {{Point(2, 0)},                             1073741823},
        {{Point(0, -2)},                            1073741824},
        {{Point(-1073741824, 0)},                   2},
        {{Point(1073741824, 0)},                    1},
        {{Point(INT_MIN, 0)},                       1},
        {{Point(INT_MAX, INT_MIN)},                 1},
        {{Point(0, 0), Point(1800, -1000)},         1193046},
        {{Point(-1000, 900), Point(100, 5)},        2147483},
        {{Point(-100, 0), Point(0, 99)},            21474836},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.locations.size() << " points, expected "
                                          << row.expected);
        const SGeneratedModel model = modelAt(row.locations);
        EXPECT_EQ(largestExactScale(model), row.expected);
        expectLargestExactFactor(model, row.expected);
    }
}

TEST(ScaledModel, LargestExactScaleOfEveryFamilyOnBothSidesOfTheOrigin)
{
    for (LayoutFamily family : allFamilies()) {
        SCOPED_TRACE(familyName(family));
        const SGeneratedModel model = centred(generateModel(family, 300, 1));
        // A result of INT_MAX would skip the check of the next factor and leave the test with
        // little to show.
        EXPECT_LT(largestExactScale(model), INT_MAX);
        expectLargestExactFactor(model, largestExactScale(model));
    }
}

}  // namespace
}  // namespace bench
}  // namespace dtwst2
