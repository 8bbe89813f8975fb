#ifndef SWAPENGINE_STEPS_CSTRICTPAIRSWAPSTEP_H
#define SWAPENGINE_STEPS_CSTRICTPAIRSWAPSTEP_H

#include "swapengine/model/CPairConnectionPoint.h"
#include "swapengine/steps/CSimpleSwapStep.h"

#include <boost/scoped_ptr.hpp>

namespace dtwst2 {
namespace clientCommunication {

// The exchange of two pair points of one component: first members with each other, second
// members with each other, and the pairs' own nets.
class CStrictPairSwapStep : public CStepBase {
public:
    CStrictPairSwapStep(data::CPairConnectionPoint* firstPair,
                        data::CPairConnectionPoint* secondPair);
    ~CStrictPairSwapStep() override;

    // The first pair's component.
    data::IComponent* getComponent() const override;
    // The moves of the first pair's net onto the second pair's members, then, unless
    // firstOnly, those of the second pair's net when it and the first pair's first member's
    // name are not empty. A(CLK: A1, A2) with B(DATA: B1, B2), not applied =>
    // (CLK, B1, A1), (CLK, B2, A2), (DATA, A1, B1), (DATA, A2, B2).
    void getChanges(std::vector<NetChange>& changes, bool firstOnly) override;
    // The two pairs differ.
    bool isValid() const override;
    // "CStrictPairSwapStep: UN_PROCESSED S1: CLK A1 A2 S2: DATA B1 B2\n".
    std::string toString() override;

    void apply() override;
    void undo() override;
    boost::shared_ptr<ISwapChecker> getSwapChecker() const override;
    // Both pairs, then the four members.
    void collectPoints(data::PointSetPtr points) const override;
    // The gains of the two member exchanges, each measured as if the other were not made.
    SGain getGain() const override;
    bool isReal() const override;

protected:
    data::CPairConnectionPoint* firstPair;
    data::CPairConnectionPoint* secondPair;
    bool processed;
    boost::scoped_ptr<CSimpleSwapStep> firstInnerStep;
    boost::scoped_ptr<CSimpleSwapStep> secondInnerStep;

private:
    // The pairs trade their own net indices; its own inverse.
    void exchangePairNets();
};

}  // namespace clientCommunication
}  // namespace dtwst2

#endif
