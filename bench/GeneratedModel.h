#ifndef BENCH_GENERATEDMODEL_H
#define BENCH_GENERATEDMODEL_H

#include "geometry/Point.h"

#include <cstddef>
#include <string>
#include <vector>

namespace dtwst2 {
namespace bench {

// A point of a generated component; netIndex indexes the component's nets, -1 for none.
struct SGeneratedPoint {
    std::string name;
    geometry::Point location;
    int netIndex;
};

// A pair point made of two points of the same component, named by their names.
struct SGeneratedPair {
    std::string first;
    std::string second;
    int netIndex;
};

struct SGeneratedComponent {
    std::string name;
    std::vector<std::string> nets;
    std::vector<SGeneratedPoint> points;
    std::vector<SGeneratedPair> pairs;
};

// A point by its place: the index of its component, then of the point in that component.
struct SPointReference {
    std::size_t component;
    std::size_t point;
};

// A connection from its first end, on the component to be untangled, to its far end.
struct SGeneratedConnection {
    SPointReference first;
    SPointReference second;
};

// One group to untangle: points of one component, by name.
struct SGeneratedGroup {
    std::string component;
    std::vector<std::string> pointNames;
    bool isDiffOnly;
};

// A whole model as plain data, in the order it is to be built: components, then connections;
// the groups are what a run asks for.
struct SGeneratedModel {
    std::string name;
    std::vector<SGeneratedComponent> components;
    std::vector<SGeneratedConnection> connections;
    std::vector<SGeneratedGroup> groups;
};

}  // namespace bench
}  // namespace dtwst2

#endif
