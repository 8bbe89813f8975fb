#ifndef SWAPENGINE_SWAPLOGIC_CFPGASWAPER_H
#define SWAPENGINE_SWAPLOGIC_CFPGASWAPER_H

#include "swapengine/swaplogic/CSwaperBase.h"

namespace dtwst2 {
namespace swapLogic {

// The swaper of the FPGA divide-and-swap search: simple exchanges, and strict pair exchanges
// of two pairs. x->acceptDouble(y) of simple points gives CSimpleSwapStep(y, x), or, when both
// are pair members, CStrictPairSwapStep(pair of y, pair of x).
class CFPGASwaper : public CSwaperBase {
public:
    CFPGASwaper();
    ~CFPGASwaper() override;

    void visitPairAny(data::CPairConnectionPoint* pair, data::CConnectionPointBase* point) override;
    void visitPairSimple(data::CPairConnectionPoint* pair, data::CConnectionPoint* simple) override;
    // The pair that arrives second comes first in the step.
    void visitPairPair(data::CPairConnectionPoint* first,
                       data::CPairConnectionPoint* second) override;
    void visitSimpleAny(data::CConnectionPoint* simple, data::CConnectionPointBase* point) override;
    void visitSimplePair(data::CConnectionPoint* simple, data::CPairConnectionPoint* pair) override;
    // Two pair members exchange their pairs; any other two points exchange themselves.
    void visitSimpleSimple(data::CConnectionPoint* first, data::CConnectionPoint* second) override;

    clientCommunication::StepPtr getStep() override;

protected:
    clientCommunication::StepPtr lastStep;
};

}  // namespace swapLogic
}  // namespace dtwst2

#endif
