#ifndef HOST_HOSTNOTIFICATIONS_H
#define HOST_HOSTNOTIFICATIONS_H

#include "swapengine/interfaces/INotifications.h"

namespace detwist {

// The host's notification sink: the engine holds it and never calls it.
class HostNotifications : public dtwst2::clientCommunication::INotifications {
};

}  // namespace detwist

#endif
