#ifndef SWAPENGINE_DIVIDERS_SSWAPCANDIDATE_H
#define SWAPENGINE_DIVIDERS_SSWAPCANDIDATE_H

#include "swapengine/steps/CStepBase.h"

namespace dtwst2 {
namespace dividers {

// A candidate exchange of the first pivot, and the second end it was built for, which
// becomes the second pivot when the candidate is handed out.
struct SSwapCandidate {
    clientCommunication::StepPtr step;
    data::CConnectionPointBase* secondEnd;
};

}  // namespace dividers
}  // namespace dtwst2

#endif
