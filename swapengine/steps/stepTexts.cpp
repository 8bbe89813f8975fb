#include "swapengine/steps/stepTexts.h"

#include "swapengine/interfaces/IComponent.h"

namespace dtwst2 {
namespace clientCommunication {

const std::string& netName(const data::CConnectionPoint& point)
{
    return point.getComponent()->getNetName(point.getData().netIndex);
}

const std::string& netName(const data::CPairConnectionPoint& pair)
{
    return pair.getComponent()->getNetName(pair.getNetIndex());
}

std::string statusText(bool processed)
{
    return processed ? "Processed " : "UN_PROCESSED ";
}

}  // namespace clientCommunication
}  // namespace dtwst2
