#include "swapengine/model/connectionLength.h"

#include "swapengine/model/CConnection.h"

namespace dtwst2 {
namespace data {

double getTotalLength(const ConnectionList& connections)
{
    double total = 0.0;
    for (const CConnection* connection : connections) {
        total += connection->getLength();
    }
    return total;
}

}  // namespace data
}  // namespace dtwst2
