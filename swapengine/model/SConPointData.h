#ifndef SWAPENGINE_MODEL_SCONPOINTDATA_H
#define SWAPENGINE_MODEL_SCONPOINTDATA_H

#include "geometry/Point.h"

#include <boost/shared_ptr.hpp>

#include <list>
#include <string>

namespace dtwst2 {
namespace data {

// The data of one simple point; netIndex indexes its component's net-name table, -1 is no net.
struct SConPointData {
    SConPointData() : netIndex(-1) {}
    SConPointData(const std::string& pointName, const geometry::Point& pointLocation, int index)
        : netIndex(index), name(pointName), location(pointLocation)
    {
    }

    int netIndex;
    std::string name;
    geometry::Point location;
};

// The records a point hands to a reader such as a text dumper; they stay the points'.
typedef std::list<const SConPointData*> PointDataList;
typedef boost::shared_ptr<PointDataList> PointDataListPtr;

}  // namespace data
}  // namespace dtwst2

#endif
