#ifndef SWAPENGINE_STEPS_CKXBSTRICTPAIRSWAPSTEP_H
#define SWAPENGINE_STEPS_CKXBSTRICTPAIRSWAPSTEP_H

#include "swapengine/steps/CStrictPairSwapStep.h"

namespace dtwst2 {
namespace clientCommunication {

// A strict pair exchange that reports the members' own nets instead of the pairs' nets.
class CKXBStrictPairSwapStep : public CStrictPairSwapStep {
public:
    using CStrictPairSwapStep::CStrictPairSwapStep;

    // The first members' exchange records, then the second members'.
    void getChanges(std::vector<NetChange>& changes, bool firstOnly) override;
};

}  // namespace clientCommunication
}  // namespace dtwst2

#endif
