#ifndef BENCH_BENCHMODELS_H
#define BENCH_BENCHMODELS_H

#include "bench/ModelGenerator.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dtwst2 {
namespace bench {

// One model the benchmarks measure.
struct SBenchModel {
    LayoutFamily family;
    std::size_t connections;
};

// The seed of every benchmarked model, so that scripts and the optimal solver meet the same.
const std::uint32_t benchSeed = 1;

// Every family at 100, 1,000, 4,000 and 10,000 connections, and the whole board also at
// 50,000.
std::vector<SBenchModel> benchModels();

// "separated-squares/1000".
std::string benchModelName(const SBenchModel& model);

}  // namespace bench
}  // namespace dtwst2

#endif
