#include "swapengine/model/connectionLength.h"

#include "geometry/Point.h"
#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPointBase.h"

namespace dtwst2 {
namespace data {

double getTotalLength(const ConnectionList& connections)
{
    double total = 0.0;
    for (const CConnection* connection : connections) {
        total += geometry::toDouble(geometry::distance(connection->getFirst()->getLocation(),
                                                       connection->getSecond()->getLocation()));
    }
    return total;
}

}  // namespace data
}  // namespace dtwst2
