/*
 * Implements the field-free base of the host's checkers; assigning through it leaves a derived
 * checker's own state unchanged.
 */
#include "swapengine/interfaces/ISwapChecker.h"

namespace dtwst2 {
namespace clientCommunication {

ISwapChecker::ISwapChecker() {}

ISwapChecker::ISwapChecker(const ISwapChecker&) {}

ISwapChecker& ISwapChecker::operator=(const ISwapChecker&)
{
    return *this;
}

ISwapChecker::~ISwapChecker() {}

}  // namespace clientCommunication
}  // namespace dtwst2
