#ifndef SWAPENGINE_SWAPLOGIC_CKXBUNUSEDSWAPER_H
#define SWAPENGINE_SWAPLOGIC_CKXBUNUSEDSWAPER_H

#include "swapengine/swaplogic/CFPGAUnusedSwaper.h"

namespace dtwst2 {
namespace swapLogic {

// The swaper of the KXB unused-point pass: as the FPGA one, with the KXB pair steps, whose
// pair-to-simple steps take partners only from the allowed points.
class CKXBUnusedSwaper : public CFPGAUnusedSwaper {
public:
    ~CKXBUnusedSwaper() override;

    void visitPairSimple(data::CPairConnectionPoint* pair, data::CConnectionPoint* simple) override;
    void visitPairPair(data::CPairConnectionPoint* first,
                       data::CPairConnectionPoint* second) override;
    void visitSimplePair(data::CConnectionPoint* simple, data::CPairConnectionPoint* pair) override;

    // Keeps the caller's list itself, not a copy, for the steps built from now on.
    void setAllowedPoints(data::PointListPtr points) override;

private:
    data::PointListPtr allowedPoints;
};

}  // namespace swapLogic
}  // namespace dtwst2

#endif
