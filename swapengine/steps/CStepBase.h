#ifndef SWAPENGINE_STEPS_CSTEPBASE_H
#define SWAPENGINE_STEPS_CSTEPBASE_H

#include "swapengine/interfaces/ISwapChecker.h"
#include "swapengine/interfaces/IStep.h"
#include "swapengine/model/PointLists.h"
#include "swapengine/steps/SGain.h"

#include <boost/shared_ptr.hpp>

namespace dtwst2 {
namespace clientCommunication {

class CStepBase;
typedef boost::shared_ptr<CStepBase> StepPtr;

// The common base of every step: the host's six operations of IStep first (the host calls
// them by position), then those only the engine calls.
class CStepBase : public IStep {
public:
    CStepBase();
    virtual ~CStepBase();

    int getTag() const override;
    void setTag(const int& tag) override;
    data::IComponent* getComponent() const override = 0;
    void getChanges(std::vector<NetChange>& changes, bool firstOnly) override = 0;
    bool isValid() const override = 0;
    std::string toString() override = 0;

    // Removes every occurrence of the step's own points from the list; a null or empty list
    // is left alone.
    virtual void removeOwnPoints(data::PointListPtr points) const;
    // Makes the exchange; a second apply before an undo does nothing.
    virtual void apply() = 0;
    // Takes back an exchange this step made; does nothing otherwise.
    virtual void undo() = 0;
    // The checker that judges this step: that of the step's component.
    virtual boost::shared_ptr<ISwapChecker> getSwapChecker() const = 0;
    // Inserts the points the step exchanges into the set.
    virtual void collectPoints(data::PointSetPtr points) const = 0;
    // The length the step would save in the model's current state.
    virtual SGain getGain() const = 0;
    // Whether the step can be made at all; a step that is not real ends every candidate loop.
    virtual bool isReal() const = 0;
    // The step that would exchange the far ends instead; a fake step when there is none.
    virtual StepPtr getCounterpartStep() const;

private:
    int tag;
};

}  // namespace clientCommunication
}  // namespace dtwst2

#endif
