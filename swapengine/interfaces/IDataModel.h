#ifndef SWAPENGINE_INTERFACES_IDATAMODEL_H
#define SWAPENGINE_INTERFACES_IDATAMODEL_H

#include "geometry/Export.h"
#include "swapengine/interfaces/Forward.h"
#include "swapengine/interfaces/SModelStatistics.h"

#include <string>

namespace dtwst2 {
namespace data {

class IComponent;

// The root of a model: components by name and the connections, both owned.
class DTWST2_API IDataModel {
public:
    IDataModel();
    IDataModel(const IDataModel& other);
    IDataModel& operator=(const IDataModel& other);
    virtual ~IDataModel();

    // A component whose name is already filed is not taken and stays the caller's.
    virtual void addComponent(IComponent* component) = 0;
    virtual void addConnection(CConnection* connection) = 0;
    // Does nothing; kept for the host's table of operations.
    virtual void spareOperation(int argument) = 0;
    // Null when there is no component of that name.
    virtual IComponent* findComponent(const std::string& name) const = 0;
    virtual SModelStatistics getStatistics() const = 0;
};

}  // namespace data
}  // namespace dtwst2

#endif
