/*
 * Implements the field-free base of the factories, so the copy operations have nothing to take
 * from their argument.
 */
#include "swapengine/interfaces/IObjectFactory.h"

namespace dtwst2 {
namespace factories {

IObjectFactory::IObjectFactory() {}

IObjectFactory::IObjectFactory(const IObjectFactory&) {}

IObjectFactory& IObjectFactory::operator=(const IObjectFactory&)
{
    return *this;
}

IObjectFactory::~IObjectFactory() {}

}  // namespace factories
}  // namespace dtwst2
