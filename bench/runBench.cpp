// Runs of both engine flavours, with and without the unused-point pass, over every
// benchmarked model with an allow-all checker: the run's time, the most memory it held at
// once, and the model's statistics before and after.

#include "bench/AllocationMeter.h"
#include "bench/BenchModels.h"
#include "bench/BenchRun.h"

#include <benchmark/benchmark.h>

namespace dtwst2 {
namespace bench {
namespace {

// The library may call this more than once for a single benchmark. The model is generated once per
// call, and each iteration prepares a run of its own from it.
void measureRun(benchmark::State& state, SBenchModel benchModel, SRunVariant variant)
{
    const SGeneratedModel generated =
        generateModel(benchModel.family, benchModel.connections, benchSeed);
    data::SModelStatistics before;
    data::SModelStatistics after;
    std::size_t peakBytes = 0;
    std::size_t steps = 0;
    bool result = false;
    for (auto _ : state) {
        state.PauseTiming();
        SPreparedRun prepared = prepareRun(generated, variant);
        before = prepared.built.model->getStatistics();
        // What the prepared run already holds is subtracted from the peak later: 10 MB held here
        // and a peak of 14 MB count as 4 MB. Restarting the peak after the preparation keeps the
        // preparation's own peak out of the figure.
        const std::size_t heldBefore = AllocationMeter::heldBytes();
        AllocationMeter::restartPeak();
        state.ResumeTiming();

        result = prepared.run();

        state.PauseTiming();
        // Read before the statistics and steps below are fetched, so that memory they take cannot
        // raise the peak.
        peakBytes = AllocationMeter::peakBytes() - heldBefore;
        after = prepared.built.model->getStatistics();
        steps = prepared.engine->getSteps()->size();
        state.ResumeTiming();
    }
    // The counters describe the last iteration, as each one overwrites these variables.
    state.counters["result"] = result ? 1 : 0;
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["peakBytes"] = static_cast<double>(peakBytes);
    state.counters["crossingsBefore"] = before.crossingCount;
    state.counters["crossingsAfter"] = after.crossingCount;
    state.counters["lengthBefore"] = before.totalLength;
    state.counters["lengthAfter"] = after.totalLength;
}

}  // namespace
}  // namespace bench
}  // namespace dtwst2

int main(int argc, char** argv)
{
    using namespace dtwst2::bench;
    const SRunVariant variants[] = {{"fpga", false}, {"fpga", true}, {"kxb", false}, {"kxb", true}};
    for (const SBenchModel& model : benchModels()) {
        for (const SRunVariant& variant : variants) {
            const std::string name = "run/" + variantName(variant) + "/" + benchModelName(model);
            // Model and variant are copied into the registered benchmark, so the loop's references
            // need not outlive this pass. UseRealTime makes wall-clock time, not CPU time, decide
            // how many iterations run.
            benchmark::RegisterBenchmark(name.c_str(), measureRun, model, variant)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    // Initialize takes the flags it knows out of argv, so what remains beyond the program name is
    // reported as unrecognized and ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
