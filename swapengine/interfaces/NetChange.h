#ifndef SWAPENGINE_INTERFACES_NETCHANGE_H
#define SWAPENGINE_INTERFACES_NETCHANGE_H

#include <string>
#include <utility>

namespace dtwst2 {
namespace clientCommunication {

// (net name, (point that holds the net after the step, point that held it before)).
typedef std::pair<std::string, std::pair<std::string, std::string> > NetChange;

}  // namespace clientCommunication
}  // namespace dtwst2

#endif
