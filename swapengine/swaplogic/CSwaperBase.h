#ifndef SWAPENGINE_SWAPLOGIC_CSWAPERBASE_H
#define SWAPENGINE_SWAPLOGIC_CSWAPERBASE_H

#include "swapengine/model/CIConPointDoubleVisitor.h"
#include "swapengine/model/PointLists.h"
#include "swapengine/steps/CStepBase.h"

namespace dtwst2 {
namespace swapLogic {

// Turns two points into the one step that would exchange them: start the dispatch with
// x->acceptDouble(y, swaper), then fetch the step with getStep. A visit that builds nothing
// leaves the previous step in place.
class CSwaperBase : public CIConPointDoubleVisitor {
public:
    // The step of the last visit that built one; a fake step before the first.
    virtual clientCommunication::StepPtr getStep() = 0;
    // The points later pair-to-simple steps may take as partners; ignored by most swapers.
    virtual void setAllowedPoints(data::PointListPtr points);
};

}  // namespace swapLogic
}  // namespace dtwst2

#endif
