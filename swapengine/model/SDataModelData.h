#ifndef SWAPENGINE_MODEL_SDATAMODELDATA_H
#define SWAPENGINE_MODEL_SDATAMODELDATA_H

#include "swapengine/interfaces/IComponent.h"
#include "swapengine/model/PointLists.h"

#include <map>
#include <string>

namespace dtwst2 {
namespace data {

// Byte-wise name order. Being the library's own type, it also keeps the map's code inside the
// library instead of exporting it with the host interface it holds.
struct CompareNames {
    bool operator()(const std::string& a, const std::string& b) const { return a < b; }
};

typedef std::map<std::string, IComponent*, CompareNames> ComponentMap;

// The state of one model. It owns the filed components and the connections and deletes them
// when it goes: the components in name order, then the connections in the order added.
struct SDataModelData {
    explicit SDataModelData(const std::string& modelName);
    SDataModelData(const SDataModelData&) = delete;
    SDataModelData& operator=(const SDataModelData&) = delete;
    ~SDataModelData();

    std::string name;
    ComponentMap components;
    ConnectionList connections;
};

}  // namespace data
}  // namespace dtwst2

#endif
