#include "swapengine/steps/CFakeStep.h"

#include "swapengine/fakes/CFakeSwapChecker.h"

#include <boost/make_shared.hpp>

namespace dtwst2 {
namespace fakeObjects {

data::IComponent* CFakeStep::getComponent() const
{
    return nullptr;
}

void CFakeStep::getChanges(std::vector<clientCommunication::NetChange>&, bool) {}

bool CFakeStep::isValid() const
{
    return false;
}

std::string CFakeStep::toString()
{
    return "Fake";
}

void CFakeStep::apply() {}

void CFakeStep::undo() {}

boost::shared_ptr<clientCommunication::ISwapChecker> CFakeStep::getSwapChecker() const
{
    return boost::make_shared<CFakeSwapChecker>();
}

void CFakeStep::collectPoints(data::PointSetPtr) const {}

clientCommunication::SGain CFakeStep::getGain() const
{
    return clientCommunication::SGain();
}

bool CFakeStep::isReal() const
{
    return false;
}

}  // namespace fakeObjects
}  // namespace dtwst2
