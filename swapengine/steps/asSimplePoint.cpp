#include "swapengine/steps/asSimplePoint.h"

namespace dtwst2 {
namespace clientCommunication {

data::CConnectionPoint* asSimplePoint(data::CConnectionPointBase* point)
{
    return dynamic_cast<data::CConnectionPoint*>(point);
}

}  // namespace clientCommunication
}  // namespace dtwst2
