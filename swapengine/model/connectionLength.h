#ifndef SWAPENGINE_MODEL_CONNECTIONLENGTH_H
#define SWAPENGINE_MODEL_CONNECTIONLENGTH_H

#include "swapengine/model/PointLists.h"

namespace dtwst2 {
namespace data {

// The sum of the connections' lengths, in list order: two connections (0,0)-(1,1) => 2.0.
double getTotalLength(const ConnectionList& connections);

}  // namespace data
}  // namespace dtwst2

#endif
