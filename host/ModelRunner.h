#ifndef HOST_MODELRUNNER_H
#define HOST_MODELRUNNER_H

#include "host/ModelDescription.h"
#include "host/RunReport.h"

#include <vector>

namespace detwist {

// Builds the model with the factory of its flavour, makes one engine for all its runs, runs
// each entry of its runs in order and tells the report about all of it. Answers the numbers,
// counted from 1, of the runs that failed inside the engine.
std::vector<int> runModel(const ModelDescription& model, RunReport& report);

}  // namespace detwist

#endif
