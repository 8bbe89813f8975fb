/*
 * Fills one SGeneratedModel step by step: components come first, then their points, then the
 * pairs, connections and groups that refer to those points. Nothing here removes or reorders an
 * entry, so the indices handed back keep their meaning as the sketch grows.
 */
#include "bench/ModelSketch.h"

namespace dtwst2 {
namespace bench {

using geometry::Point;

ModelSketch::ModelSketch(const std::string& name)
{
    model_.name = name;
}

std::size_t ModelSketch::addComponent(const std::string& name)
{
    model_.components.push_back(SGeneratedComponent());
    model_.components.back().name = name;
    return model_.components.size() - 1;
}

SPointReference ModelSketch::addPoint(std::size_t component, const Point& location,
                                      const std::string& netName)
{
    SGeneratedComponent& target = model_.components[component];
    // The name counts from 1 and the returned index from 0: the first point is "P1" at index 0.
    const SGeneratedPoint point = {"P" + std::to_string(target.points.size() + 1), location,
                                   addNet(target, netName)};
    target.points.push_back(point);
    return SPointReference{component, target.points.size() - 1};
}

void ModelSketch::addPair(const SPointReference& first, const SPointReference& second,
                          const std::string& netName)
{
    // Both names are looked up in the first point's component, so both references must belong to
    // it.
    SGeneratedComponent& target = model_.components[first.component];
    const SGeneratedPair pair = {target.points[first.point].name,
                                 target.points[second.point].name, addNet(target, netName)};
    target.pairs.push_back(pair);
}

void ModelSketch::connect(const SPointReference& first, const SPointReference& second)
{
    model_.connections.push_back(SGeneratedConnection{first, second});
}

// Copies the names present now; points added to the component later are not in the group.
void ModelSketch::requestAllPoints(std::size_t component, bool isDiffOnly)
{
    SGeneratedGroup group;
    group.component = model_.components[component].name;
    group.isDiffOnly = isDiffOnly;
    for (const SGeneratedPoint& point : model_.components[component].points) {
        group.pointNames.push_back(point.name);
    }
    model_.groups.push_back(group);
}

int ModelSketch::addNet(SGeneratedComponent& component, const std::string& netName)
{
    if (netName.empty()) {
        return -1;
    }
    // A name given twice makes two nets, each with its own index.
    component.nets.push_back(netName);
    return static_cast<int>(component.nets.size() - 1);
}

std::size_t squareSide(std::size_t count)
{
    // Starts at 1, so a count of 0 gives 1 as well; a count of 10 gives 4, since 3 * 3 is too
    // small.
    std::size_t side = 1;
    while (side * side < count) {
        ++side;
    }
    return side;
}

Point gridLocation(std::size_t index, std::size_t columns, const Point& origin, int pitch)
{
    // With 3 columns, pitch 10 and origin (0, 0), index 7 is column 1 of row 2: (10, 20). columns
    // must not be 0.
    return Point(origin.x() + static_cast<int>(index % columns) * pitch,
                 origin.y() + static_cast<int>(index / columns) * pitch);
}

}  // namespace bench
}  // namespace dtwst2
