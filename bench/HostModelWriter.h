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

// Writes the model as a model file of the host program: flavour "fpga" or "kxb", no checker
// (every step allowed), one entry of "runs" per run, and one line feed at the end.
void writeHostModel(const SGeneratedModel& model, const std::string& flavour,
                    const std::vector<SHostRun>& runs, std::ostream& out);

}  // namespace bench
}  // namespace dtwst2

#endif
