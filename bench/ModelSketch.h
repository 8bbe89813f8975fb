#ifndef BENCH_MODELSKETCH_H
#define BENCH_MODELSKETCH_H

#include "bench/GeneratedModel.h"
#include "geometry/Point.h"

#include <cstddef>
#include <string>

namespace dtwst2 {
namespace bench {

// Builds a generated model description one component, point and connection at a time.
class ModelSketch {
public:
    explicit ModelSketch(const std::string& name);

    std::size_t addComponent(const std::string& name);
    // Named "P1", "P2", ... in the order made; an empty net name leaves the point without net.
    SPointReference addPoint(std::size_t component, const geometry::Point& location,
                             const std::string& netName);
    void addPair(const SPointReference& first, const SPointReference& second,
                 const std::string& netName);
    void connect(const SPointReference& first, const SPointReference& second);
    // A group of every point of the component.
    void requestAllPoints(std::size_t component, bool isDiffOnly);

    SGeneratedModel& model() { return model_; }

private:
    static int addNet(SGeneratedComponent& component, const std::string& netName);

    SGeneratedModel model_;
};

// The side of the smallest square grid that holds count cells.
std::size_t squareSide(std::size_t count);

// Cell index of a grid filled row by row, columns wide.
geometry::Point gridLocation(std::size_t index, std::size_t columns,
                             const geometry::Point& origin, int pitch);

}  // namespace bench
}  // namespace dtwst2

#endif
