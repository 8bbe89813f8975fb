#ifndef SWAPENGINE_STEPS_ASSIMPLEPOINT_H
#define SWAPENGINE_STEPS_ASSIMPLEPOINT_H

#include "swapengine/model/CConnectionPoint.h"

namespace dtwst2 {
namespace clientCommunication {

// The point as a simple point, which alone can be exchanged; null for a pair point or null.
data::CConnectionPoint* asSimplePoint(data::CConnectionPointBase* point);

}  // namespace clientCommunication
}  // namespace dtwst2

#endif
