#include "swapengine/steps/SGain.h"

namespace dtwst2 {
namespace clientCommunication {

SGain::SGain() : length(0.0), crossings(0) {}

SGain::SGain(const double& length, const int& crossings) : length(length), crossings(crossings) {}

const double& SGain::getLength() const
{
    return length;
}

const int& SGain::getCrossings() const
{
    return crossings;
}

SGain& SGain::operator+=(const SGain& other)
{
    length += other.length;
    return *this;
}

}  // namespace clientCommunication
}  // namespace dtwst2
