#ifndef SWAPENGINE_MODEL_CDATAMODEL_H
#define SWAPENGINE_MODEL_CDATAMODEL_H

#include "swapengine/interfaces/IDataModel.h"

#include <boost/scoped_ptr.hpp>

#include <string>

namespace dtwst2 {
namespace data {

struct SDataModelData;

// The root of a model: components by name and the list of connections, owning both.
class CDataModel : public IDataModel {
public:
    explicit CDataModel(const std::string& name);
    CDataModel(const CDataModel&) = delete;
    CDataModel& operator=(const CDataModel&) = delete;
    // Deletes the filed components in name order, then the connections in the order added.
    ~CDataModel() override;

    // Files the component under its name; a name already filed keeps its component and the
    // newcomer stays the caller's. Either way the component is told this model. Ignores null.
    void addComponent(IComponent* component) override;
    // The model owns the connection from then on; each is to be added once. Ignores null.
    void addConnection(CConnection* connection) override;
    void spareOperation(int argument) override;
    IComponent* findComponent(const std::string& name) const override;
    // The summed rounded lengths of all connections and the number of unordered pairs of
    // them that cross.
    SModelStatistics getStatistics() const override;

private:
    boost::scoped_ptr<SDataModelData> data_;
};

}  // namespace data
}  // namespace dtwst2

#endif
