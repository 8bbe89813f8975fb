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
//
// getChanges and toString read the model when they are called: nothing is kept from the
// moment of the exchange. A host that wants a step's changes as they happened reads them in
// notifyStepApplied. Read after the run, each record names a point with the net that point
// holds at the end, which later steps over the same points may have put there, so the
// records of the step list are not the moves the steps made.
//
// The exchanges of the unused-point pass are announced but never enter the step list. A step
// that exchanges a point with itself changes nothing: it answers isValid false, and stays in
// the step list.
class IStep {
public:
    virtual ~IStep() {}

    // The host's own value; the library never sets or reads it.
    virtual int getTag() const = 0;
    virtual void setTag(const int& tag) = 0;
    // The component of the step's first point.
    virtual data::IComponent* getComponent() const = 0;
    // Appends the step's net changes, each (net, (point that holds it after the step, point
    // that held it before)), as the model stands now.
    virtual void getChanges(std::vector<NetChange>& changes, bool firstOnly) = 0;
    // Whether the step changes anything.
    virtual bool isValid() const = 0;
    // The step as one line of text, with the nets its points hold now.
    virtual std::string toString() = 0;
};

}  // namespace clientCommunication
}  // namespace dtwst2

#endif
