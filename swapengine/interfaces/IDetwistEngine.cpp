/*
 * Implements the field-free base of the engines; assigning through it transfers no steps.
 */
#include "swapengine/interfaces/IDetwistEngine.h"

namespace dtwst2 {

IDetwistEngine::IDetwistEngine() {}

IDetwistEngine::IDetwistEngine(const IDetwistEngine&) {}

IDetwistEngine& IDetwistEngine::operator=(const IDetwistEngine&)
{
    return *this;
}

IDetwistEngine::~IDetwistEngine() {}

}  // namespace dtwst2
