#ifndef SWAPENGINE_INTERFACES_ISTEP_H
#define SWAPENGINE_INTERFACES_ISTEP_H

#include "swapengine/interfaces/NetChange.h"

#include <string>
#include <vector>

namespace dtwst2 {
namespace data {
class IComponent;
}

namespace clientCommunication {

// One exchange as the host reads it. The host calls these by position: keep their order.
class IStep {
public:
    virtual ~IStep() {}

    // The host's own value; the library never sets or reads it.
    virtual int getTag() const = 0;
    virtual void setTag(const int& tag) = 0;
    // The component of the step's first point.
    virtual data::IComponent* getComponent() const = 0;
    // Appends the step's net changes.
    virtual void getChanges(std::vector<NetChange>& changes, bool firstOnly) = 0;
    // Whether the step changes anything.
    virtual bool isValid() const = 0;
    // The step as one line of text.
    virtual std::string toString() = 0;
};

}  // namespace clientCommunication
}  // namespace dtwst2

#endif
