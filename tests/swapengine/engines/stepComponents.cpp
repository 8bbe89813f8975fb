#include "tests/swapengine/engines/stepComponents.h"

#include "swapengine/model/CConnectionPointBase.h"
#include "swapengine/steps/CStepBase.h"

namespace dtwst2 {
namespace testSteps {

std::set<const data::IComponent*> componentsOf(clientCommunication::IStep& step)
{
    data::PointSetPtr points(new data::PointSet);
    static_cast<clientCommunication::CStepBase&>(step).collectPoints(points);
    std::set<const data::IComponent*> components;
    for (const data::CConnectionPointBase* point : *points) {
        components.insert(point->getComponent());
    }
    return components;
}

}  // namespace testSteps
}  // namespace dtwst2
