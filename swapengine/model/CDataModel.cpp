#include "swapengine/model/CDataModel.h"

#include "swapengine/model/SDataModelData.h"
#include "swapengine/model/connectionCrossing.h"
#include "swapengine/model/connectionLength.h"

namespace dtwst2 {
namespace data {

CDataModel::CDataModel(const std::string& name) : data_(new SDataModelData(name)) {}

CDataModel::~CDataModel() {}

void CDataModel::addComponent(IComponent* component)
{
    if (component == nullptr) {
        return;
    }
    data_->components.insert(ComponentMap::value_type(component->getName(), component));
    component->setDataModel(this);
}

void CDataModel::addConnection(CConnection* connection)
{
    if (connection == nullptr) {
        return;
    }
    data_->connections.push_back(connection);
}

void CDataModel::spareOperation(int) {}

IComponent* CDataModel::findComponent(const std::string& name) const
{
    const ComponentMap::const_iterator found = data_->components.find(name);
    return found == data_->components.end() ? nullptr : found->second;
}

SModelStatistics CDataModel::getStatistics() const
{
    SModelStatistics statistics;
    statistics.totalLength = getTotalLength(data_->connections);
    statistics.crossingCount = countCrossings(data_->connections);
    return statistics;
}

}  // namespace data
}  // namespace dtwst2
