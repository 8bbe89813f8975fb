#ifndef HOST_MODELRUNNER_H
#define HOST_MODELRUNNER_H

#include "host/ModelDescription.h"
#include "host/RunReport.h"

namespace detwist {

// Builds the model with the factory of its flavour, makes one engine for all its runs, runs
// each entry of its runs in order and tells the report about all of it.
void runModel(const ModelDescription& model, RunReport& report);

}  // namespace detwist

#endif
