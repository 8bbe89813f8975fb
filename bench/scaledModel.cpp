/*
 * Multiplies a generated model's point coordinates by a factor, and finds by integer division the
 * largest factor that does so without leaving the int range, so a caller can ask for that limit
 * before scaling.
 */
#include "bench/scaledModel.h"

#include "geometry/SafeArithmetic.h"

#include <algorithm>
#include <limits>

namespace dtwst2 {
namespace bench {
namespace {

// The largest factor whose product with v stays in the signed 32-bit range, counting the
// negative end's one more value: 1000 => 2147483, -1000 => 2147483.
int largestExactFactor(int v)
{
    const std::int64_t most = std::numeric_limits<int>::max();
    if (v > 0) {
        return static_cast<int>(most / v);
    }
    if (v < 0) {
        // Widened before negating, since the lowest int has no positive counterpart in 32 bits.
        // For -1 the quotient is 2147483648, one more than an int holds, so min brings it back to
        // 2147483647.
        return static_cast<int>(std::min(most, (most + 1) / -geometry::wide(v)));
    }
    // Zero stays zero under any factor, so it sets no limit.
    return std::numeric_limits<int>::max();
}

}  // namespace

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

int largestExactScale(const SGeneratedModel& model)
{
    int largest = std::numeric_limits<int>::max();
    for (const SGeneratedComponent& component : model.components) {
        for (const SGeneratedPoint& point : component.points) {
            largest = std::min({largest, largestExactFactor(point.location.x()),
                                largestExactFactor(point.location.y())});
        }
    }
    return largest;
}

}  // namespace bench
}  // namespace dtwst2
