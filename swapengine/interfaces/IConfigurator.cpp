/*
 * Supplies the field-free base part of the host's options, so copying it carries over no option
 * values.
 */
#include "swapengine/interfaces/IConfigurator.h"

namespace dtwst2 {
namespace clientCommunication {

IConfigurator::IConfigurator() {}

IConfigurator::IConfigurator(const IConfigurator&) {}

IConfigurator& IConfigurator::operator=(const IConfigurator&)
{
    return *this;
}

IConfigurator::~IConfigurator() {}

}  // namespace clientCommunication
}  // namespace dtwst2
