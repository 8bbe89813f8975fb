#ifndef BENCH_SCALEDMODEL_H
#define BENCH_SCALEDMODEL_H

#include "bench/GeneratedModel.h"

namespace dtwst2 {
namespace bench {

// The model with every coordinate multiplied by factor, as a board drawn in micrometres is
// given in nanometres with factor 1000; products beyond the 32-bit range saturate at its ends.
SGeneratedModel scaledModel(SGeneratedModel model, int factor);

}  // namespace bench
}  // namespace dtwst2

#endif
