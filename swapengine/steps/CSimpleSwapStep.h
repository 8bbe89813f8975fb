#ifndef SWAPENGINE_STEPS_CSIMPLESWAPSTEP_H
#define SWAPENGINE_STEPS_CSIMPLESWAPSTEP_H

#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/steps/CStepBase.h"

namespace dtwst2 {
namespace clientCommunication {

// The exchange of two simple points of one component: they trade nets and connections. The
// step refers to its points and owns neither; both must be filed in a component before the
// step is read or judged.
class CSimpleSwapStep : public CStepBase {
public:
    CSimpleSwapStep(data::CConnectionPoint* firstPoint, data::CConnectionPoint* secondPoint);

    // The first point's component.
    data::IComponent* getComponent() const override;
    // Appends (net, new point, old point) for the first point's net and, unless firstOnly,
    // for the second point's when that net and the first point's name are not empty.
    // A(net CLK) with B(net DATA), not applied => (CLK, B, A), (DATA, A, B);
    // applied, A now carries DATA => (DATA, A, B), (CLK, B, A).
    void getChanges(std::vector<NetChange>& changes, bool firstOnly) override;
    // The two points differ.
    bool isValid() const override;
    // "CSimpleSwapStep: UN_PROCESSED S1: CLK A S2: DATA B\n"; "Processed " once applied.
    std::string toString() override;

    void apply() override;
    void undo() override;
    boost::shared_ptr<ISwapChecker> getSwapChecker() const override;
    void collectPoints(data::PointSetPtr points) const override;
    // The length the connections lose when each point takes over the other's connections:
    // A(0,0)-(10,0) with B(10,1), no connections of its own => 10 - 1 = 9.
    SGain getGain() const override;
    bool isReal() const override;
    // The exchange of the far ends of both points' first connections when those are simple
    // points of one component that has a checker; a fake step otherwise, also when either
    // point has no connection.
    StepPtr getCounterpartStep() const override;

    // Trades nets and connections of the two points; its own inverse.
    virtual void exchangePoints();

private:
    data::CConnectionPoint* firstPoint;
    data::CConnectionPoint* secondPoint;
    bool processed;
};

}  // namespace clientCommunication
}  // namespace dtwst2

#endif
