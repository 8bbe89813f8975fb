#ifndef BENCH_BENCHRUN_H
#define BENCH_BENCHRUN_H

#include "bench/GeneratedModel.h"
#include "bench/ModelBuilder.h"
#include "swapengine/interfaces/IDetwistEngine.h"

#include <boost/shared_ptr.hpp>

#include <string>

namespace dtwst2 {
namespace bench {

// How a benchmarked run is made: the engine flavour ("fpga" or "kxb") and its one option.
struct SRunVariant {
    std::string flavour;
    bool useUnusedPoints;
};

// "fpga", "fpga+unused", "kxb", "kxb+unused".
std::string variantName(const SRunVariant& variant);

// A model built afresh with an engine over it, ready to run its groups.
struct SPreparedRun {
    SBuiltModel built;
    boost::shared_ptr<IDetwistEngine> engine;

    bool run() { return engine->run(built.requests); }
};

// The engine of the variant's factory with an allow-all checker on every component, a
// configurator of the variant's option, no counterpart steps and a feeder that never cancels.
SPreparedRun prepareRun(const SGeneratedModel& generated, const SRunVariant& variant);

}  // namespace bench
}  // namespace dtwst2

#endif
