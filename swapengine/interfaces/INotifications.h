#ifndef SWAPENGINE_INTERFACES_INOTIFICATIONS_H
#define SWAPENGINE_INTERFACES_INOTIFICATIONS_H

#include "geometry/Export.h"

namespace dtwst2 {
namespace clientCommunication {

// The host's notification sink: held by the engine, never called.
class DTWST2_API INotifications {
public:
    INotifications();
    INotifications(const INotifications& other);
    INotifications& operator=(const INotifications& other);
    virtual ~INotifications();
};

}  // namespace clientCommunication
}  // namespace dtwst2

#endif
