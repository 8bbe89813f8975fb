#ifndef SWAPENGINE_INTERFACES_ICONNECTIONPOINT_H
#define SWAPENGINE_INTERFACES_ICONNECTIONPOINT_H

#include "geometry/Export.h"
#include "geometry/Point.h"

#include <string>

namespace dtwst2 {
namespace data {

// A connection point as the host sees it: a simple point or a pair point.
class DTWST2_API IConnectionPoint {
public:
    IConnectionPoint();
    IConnectionPoint(const IConnectionPoint& other);
    IConnectionPoint& operator=(const IConnectionPoint& other);
    virtual ~IConnectionPoint();

    // A pair point answers the centre of its two members.
    virtual geometry::Point getLocation() const = 0;
    // A pair point answers its first member's name.
    virtual const std::string& getName() const = 0;
};

}  // namespace data
}  // namespace dtwst2

#endif
