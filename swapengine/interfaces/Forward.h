#ifndef SWAPENGINE_INTERFACES_FORWARD_H
#define SWAPENGINE_INTERFACES_FORWARD_H

// The library's own classes that appear in the host interfaces' signatures.
namespace dtwst2 {
namespace data {
class CConnectionPointBase;
class CConnection;
}  // namespace data
}  // namespace dtwst2

#endif
