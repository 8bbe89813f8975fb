#ifndef SWAPENGINE_STEPS_CKXBPAIRTOSIMPLESTEP_H
#define SWAPENGINE_STEPS_CKXBPAIRTOSIMPLESTEP_H

#include "swapengine/model/PointLists.h"
#include "swapengine/steps/CPairToSimpleStep.h"

namespace dtwst2 {
namespace clientCommunication {

// A pair-to-simple step that takes its partner only from a list of allowed points, and
// reports the member exchanges' own records.
class CKXBPairToSimpleStep : public CPairToSimpleStep {
public:
    // The list is shared with its owner, not copied: later changes to it are seen here.
    CKXBPairToSimpleStep(data::CPairConnectionPoint* pairPoint, data::CConnectionPoint* simplePoint,
                         data::PointListPtr allowedPoints);
    ~CKXBPairToSimpleStep() override;

    // The first member exchange's records, then the second's.
    void getChanges(std::vector<NetChange>& changes, bool firstOnly) override;
    // The points of the member exchanges only.
    void collectPoints(data::PointSetPtr points) const override;
    // Every candidate gathered so far that names an allowed point; an entry once gathered
    // stays, and a key keeps the name it was first gathered with. With allowed points
    // {P3}, candidates {1: P9, 2: P3} => {2: P3}.
    const std::map<double, std::string>& findPartnerCandidates() override;

private:
    bool isAllowed(const std::string& name) const;

    data::PointListPtr allowedPoints;
    std::map<double, std::string> allowedCandidates;
};

}  // namespace clientCommunication
}  // namespace dtwst2

#endif
