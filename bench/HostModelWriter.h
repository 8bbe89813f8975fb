#ifndef BENCH_HOSTMODELWRITER_H
#define BENCH_HOSTMODELWRITER_H

#include "bench/GeneratedModel.h"

#include <ostream>
#include <string>
#include <vector>

namespace dtwst2 {
namespace bench {

// One run of a host model file over all groups of the model; without cancelAfterPolls.
struct SHostRun {
    bool useUnusedPoints;
    bool useCounterpartSteps;
};

// How a model file runs its model.
struct SHostFile {
    std::string flavour;  // "fpga" or "kxb"
    std::vector<SHostRun> runs;
    // When not 0, every component's checker refuses the steps whose text hashes to a
    // multiple of it; else it allows every step.
    unsigned refuseHash;
};

// Writes the model as a model file of the host program, ending in one line feed.
void writeHostModel(const SGeneratedModel& model, const SHostFile& file, std::ostream& out);

}  // namespace bench
}  // namespace dtwst2

#endif
