/*
 * Implements the field-free base of the host's cancel source, whose virtual destructor lets a
 * feeder be deleted through this type.
 */
#include "swapengine/interfaces/IDetailInfoFeeder.h"

namespace dtwst2 {
namespace clientCommunication {

IDetailInfoFeeder::IDetailInfoFeeder() {}

IDetailInfoFeeder::IDetailInfoFeeder(const IDetailInfoFeeder&) {}

IDetailInfoFeeder& IDetailInfoFeeder::operator=(const IDetailInfoFeeder&)
{
    return *this;
}

IDetailInfoFeeder::~IDetailInfoFeeder() {}

}  // namespace clientCommunication
}  // namespace dtwst2
