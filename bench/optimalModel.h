#ifndef BENCH_OPTIMALMODEL_H
#define BENCH_OPTIMALMODEL_H

#include "bench/GeneratedModel.h"

namespace dtwst2 {
namespace bench {

// The model with the connections of each group moved onto the group's pins (unused pins
// included) so that the total of their rounded lengths is least: the yardstick of a run.
// Unpaired pins take the connections of unpaired pins, pairs those of pairs, member by member;
// the groups go by component name, in their order within a component.
SGeneratedModel optimalModel(SGeneratedModel model);

}  // namespace bench
}  // namespace dtwst2

#endif
