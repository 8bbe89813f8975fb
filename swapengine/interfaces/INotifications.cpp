/*
 * Implements the whole notification sink, which has no operations beyond construction, copying,
 * assignment and a virtual destructor.
 */
#include "swapengine/interfaces/INotifications.h"

namespace dtwst2 {
namespace clientCommunication {

INotifications::INotifications() {}

INotifications::INotifications(const INotifications&) {}

INotifications& INotifications::operator=(const INotifications&)
{
    return *this;
}

INotifications::~INotifications() {}

}  // namespace clientCommunication
}  // namespace dtwst2
