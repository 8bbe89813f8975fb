#ifndef SWAPENGINE_SWAPLOGIC_CFPGAUNUSEDSWAPER_H
#define SWAPENGINE_SWAPLOGIC_CFPGAUNUSEDSWAPER_H

#include "swapengine/steps/CPairToSimpleStep.h"
#include "swapengine/swaplogic/CSwaperBase.h"

namespace dtwst2 {
namespace swapLogic {

// The swaper of the FPGA unused-point pass. x->acceptDouble(y) of simple points gives
// CSimpleSwapStep(y, x) when neither is a pair member, CStrictPairSwapStep(pair of x,
// pair of y) when both are, and otherwise a prepared CPairToSimpleStep of the one pair onto
// the other point.
class CFPGAUnusedSwaper : public CSwaperBase {
public:
    CFPGAUnusedSwaper();
    ~CFPGAUnusedSwaper() override;

    void visitPairAny(data::CPairConnectionPoint* pair, data::CConnectionPointBase* point) override;
    void visitPairSimple(data::CPairConnectionPoint* pair, data::CConnectionPoint* simple) override;
    void visitPairPair(data::CPairConnectionPoint* first,
                       data::CPairConnectionPoint* second) override;
    void visitSimpleAny(data::CConnectionPoint* simple, data::CConnectionPointBase* point) override;
    void visitSimplePair(data::CConnectionPoint* simple, data::CPairConnectionPoint* pair) override;
    void visitSimpleSimple(data::CConnectionPoint* first, data::CConnectionPoint* second) override;

    clientCommunication::StepPtr getStep() override;

protected:
    // Takes the new step, prepares it and keeps it, whether or not it found a partner.
    void keepPrepared(clientCommunication::CPairToSimpleStep* newStep);

    clientCommunication::StepPtr lastStep;
};

}  // namespace swapLogic
}  // namespace dtwst2

#endif
