#ifndef BENCH_ALLPAIRSCROSSINGS_H
#define BENCH_ALLPAIRSCROSSINGS_H

#include "swapengine/model/PointLists.h"

#include <cstdint>

namespace dtwst2 {
namespace bench {

// The number of crossing pairs by testing every unordered pair of the list, each once, in
// list order: the measure the model's fast count must always agree with.
std::uint64_t countCrossingsOfAllPairs(const data::ConnectionList& connections);

}  // namespace bench
}  // namespace dtwst2

#endif
