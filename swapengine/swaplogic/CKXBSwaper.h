#ifndef SWAPENGINE_SWAPLOGIC_CKXBSWAPER_H
#define SWAPENGINE_SWAPLOGIC_CKXBSWAPER_H

#include "swapengine/swaplogic/CFPGASwaper.h"

namespace dtwst2 {
namespace swapLogic {

// The swaper of the KXB divide-and-swap search: as the FPGA one, but two pairs become a
// CKXBStrictPairSwapStep in the order they arrive, so x->acceptDouble(y) of two pair members
// gives CKXBStrictPairSwapStep(pair of x, pair of y).
class CKXBSwaper : public CFPGASwaper {
public:
    void visitPairPair(data::CPairConnectionPoint* first,
                       data::CPairConnectionPoint* second) override;
};

}  // namespace swapLogic
}  // namespace dtwst2

#endif
