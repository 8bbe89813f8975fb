#ifndef BENCH_SCALEDMODEL_H
#define BENCH_SCALEDMODEL_H

#include "bench/GeneratedModel.h"

namespace dtwst2 {
namespace bench {

// The model with every coordinate multiplied by factor, as a board drawn in micrometres is
// given in nanometres with factor 1000; products beyond the 32-bit range saturate at its ends.
SGeneratedModel scaledModel(SGeneratedModel model, int factor);

// The largest factor that scaledModel multiplies every coordinate of the model by exactly, with
// no product outside the signed 32-bit range: 1193046 for coordinates from -1000 to 1800 (the
// positive end binds), 2 for -1073741824; INT_MAX when every coordinate is 0.
int largestExactScale(const SGeneratedModel& model);

}  // namespace bench
}  // namespace dtwst2

#endif
