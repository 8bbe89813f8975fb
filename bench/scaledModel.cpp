#include "bench/scaledModel.h"

#include "geometry/SafeArithmetic.h"

namespace dtwst2 {
namespace bench {

namespace {

int scaled(int coordinate, int factor)
{
    return geometry::saturateToInt(geometry::wide(coordinate) * factor);
}

}  // namespace

SGeneratedModel scaledModel(SGeneratedModel model, int factor)
{
    for (SGeneratedComponent& component : model.components) {
        for (SGeneratedPoint& point : component.points) {
            point.location = geometry::Point(scaled(point.location.x(), factor),
                                             scaled(point.location.y(), factor));
        }
    }
    return model;
}

}  // namespace bench
}  // namespace dtwst2
