#include "bench/scaledModel.h"

#include "geometry/SafeArithmetic.h"

namespace dtwst2 {
namespace bench {

SGeneratedModel scaledModel(SGeneratedModel model, int factor)
{
    for (SGeneratedComponent& component : model.components) {
        for (SGeneratedPoint& point : component.points) {
            const geometry::Point& at = point.location;
            point.location = geometry::Point(geometry::saturatingProduct(at.x(), factor),
                                             geometry::saturatingProduct(at.y(), factor));
        }
    }
    return model;
}

}  // namespace bench
}  // namespace dtwst2
