#ifndef SWAPENGINE_STEPS_CFAKESTEP_H
#define SWAPENGINE_STEPS_CFAKESTEP_H

#include "swapengine/steps/CStepBase.h"

namespace dtwst2 {
namespace fakeObjects {

// The step offered where there is no step: never real, changes and describes nothing, and
// hands out a checker that refuses everything.
class CFakeStep : public clientCommunication::CStepBase {
public:
    data::IComponent* getComponent() const override;
    void getChanges(std::vector<clientCommunication::NetChange>& changes, bool firstOnly) override;
    bool isValid() const override;
    // "Fake", without a line feed.
    std::string toString() override;

    void apply() override;
    void undo() override;
    // A new refusing checker on every call.
    boost::shared_ptr<clientCommunication::ISwapChecker> getSwapChecker() const override;
    void collectPoints(data::PointSetPtr points) const override;
    clientCommunication::SGain getGain() const override;
    bool isReal() const override;
};

}  // namespace fakeObjects
}  // namespace dtwst2

#endif
