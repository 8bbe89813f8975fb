#ifndef SWAPENGINE_INTERFACES_SMODELSTATISTICS_H
#define SWAPENGINE_INTERFACES_SMODELSTATISTICS_H

#include <cstdint>

namespace dtwst2 {
namespace data {

// The measure of a model: the summed rounded connection lengths and the number of unordered
// connection pairs that cross.
struct SModelStatistics {
    SModelStatistics() : totalLength(0), crossingCount(0) {}

    double totalLength;
    std::uint64_t crossingCount;
};

}  // namespace data
}  // namespace dtwst2

#endif
