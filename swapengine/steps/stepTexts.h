#ifndef SWAPENGINE_STEPS_STEPTEXTS_H
#define SWAPENGINE_STEPS_STEPTEXTS_H

#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"

#include <string>

namespace dtwst2 {
namespace clientCommunication {

// The net a simple point carries now, by its component's table; "" for none.
const std::string& netName(const data::CConnectionPoint& point);
// The pair's own net, by its component's table; "" for none.
const std::string& netName(const data::CPairConnectionPoint& pair);
// "Processed " for an applied step, "UN_PROCESSED " otherwise.
std::string statusText(bool processed);

}  // namespace clientCommunication
}  // namespace dtwst2

#endif
