/*
 * Supplies the field-free base part of a component; copying or assigning it transfers nothing.
 */
#include "swapengine/interfaces/IComponent.h"

namespace dtwst2 {
namespace data {

IComponent::IComponent() {}

IComponent::IComponent(const IComponent&) {}

IComponent& IComponent::operator=(const IComponent&)
{
    return *this;
}

IComponent::~IComponent() {}

}  // namespace data
}  // namespace dtwst2
