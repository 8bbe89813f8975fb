// The model's statistics against testing every pair of connections, side by side on every
// benchmarked model.

#include "bench/BenchModels.h"
#include "bench/ModelBuilder.h"
#include "bench/allPairsCrossings.h"

#include <benchmark/benchmark.h>

namespace dtwst2 {
namespace bench {
namespace {

// The model is built once, outside the timed loop, so the time covers the repeated getStatistics
// calls alone.
void measureStatistics(benchmark::State& state, SBenchModel benchModel)
{
    const SBuiltModel built =
        buildModel(generateModel(benchModel.family, benchModel.connections, benchSeed), nullptr);
    data::SModelStatistics statistics;
    for (auto _ : state) {
        statistics = built.model->getStatistics();
        // Keeps the compiler from dropping a call whose result would otherwise look unused.
        benchmark::DoNotOptimize(statistics);
    }
    state.counters["crossings"] = statistics.crossingCount;
    state.counters["length"] = statistics.totalLength;
}

// Builds from the same family, connection count and seed as measureStatistics, so the "crossings"
// counters of the two benchmarks of a model can be compared directly.
void measureAllPairs(benchmark::State& state, SBenchModel benchModel)
{
    const SBuiltModel built =
        buildModel(generateModel(benchModel.family, benchModel.connections, benchSeed), nullptr);
    std::uint64_t crossings = 0;
    for (auto _ : state) {
        crossings = countCrossingsOfAllPairs(built.connections);
        benchmark::DoNotOptimize(crossings);
    }
    state.counters["crossings"] = crossings;
}

}  // namespace
}  // namespace bench
}  // namespace dtwst2

int main(int argc, char** argv)
{
    using namespace dtwst2::bench;
    for (const SBenchModel& model : benchModels()) {
        const std::string name = benchModelName(model);
        // Both benchmarks of a model are registered one after the other under the same model name,
        // so their results stand next to each other in the report.
        benchmark::RegisterBenchmark(("statistics/" + name).c_str(), measureStatistics, model)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("allPairs/" + name).c_str(), measureAllPairs, model)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    // A leftover argument stops the program before anything is measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
