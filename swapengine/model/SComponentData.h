#ifndef SWAPENGINE_MODEL_SCOMPONENTDATA_H
#define SWAPENGINE_MODEL_SCOMPONENTDATA_H

#include "swapengine/interfaces/IComponent.h"
#include "swapengine/model/CNameGenerator.h"
#include "swapengine/model/PointLists.h"

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>
#include <vector>

namespace dtwst2 {
namespace data {

// Simple points by key, in byte-wise ascending key order.
typedef std::map<std::string, CConnectionPointBase*> PointMap;

// The state of one component. It owns the filed points and pair points and deletes them when
// it goes: the points in key order, then the pairs in filing order.
struct SComponentData {
    SComponentData(const std::string& componentName,
                   boost::shared_ptr<clientCommunication::ISwapChecker> checker);
    SComponentData(const SComponentData&) = delete;
    SComponentData& operator=(const SComponentData&) = delete;
    ~SComponentData();

    std::string name;
    boost::shared_ptr<clientCommunication::ISwapChecker> swapChecker;
    CNameGenerator nameGenerator;
    PointMap points;
    PointList pairs;
    std::vector<std::string> netNames;
    IDataModel* dataModel;
};

}  // namespace data
}  // namespace dtwst2

#endif
