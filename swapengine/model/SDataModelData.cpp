#include "swapengine/model/SDataModelData.h"

#include "swapengine/model/CConnection.h"

namespace dtwst2 {
namespace data {

SDataModelData::SDataModelData(const std::string& modelName) : name(modelName) {}

SDataModelData::~SDataModelData()
{
    for (const ComponentMap::value_type& entry : components) {
        delete entry.second;
    }
    for (CConnection* connection : connections) {
        delete connection;
    }
}

}  // namespace data
}  // namespace dtwst2
