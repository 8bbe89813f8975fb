#ifndef SWAPENGINE_INTERFACES_ICOMPONENT_H
#define SWAPENGINE_INTERFACES_ICOMPONENT_H

#include "geometry/Export.h"
#include "swapengine/interfaces/Forward.h"
#include "swapengine/interfaces/ISwapChecker.h"

#include <boost/shared_ptr.hpp>

#include <string>

namespace dtwst2 {
namespace data {

class IDataModel;

// A named component: its points by key, its pair points, its net names and its swap checker.
class DTWST2_API IComponent {
public:
    IComponent();
    IComponent(const IComponent& other);
    IComponent& operator=(const IComponent& other);
    virtual ~IComponent();

    virtual boost::shared_ptr<clientCommunication::ISwapChecker> getSwapChecker() const = 0;
    // Files a simple or pair point; the component owns it from then on unless its key was
    // already filed, in which case it stays the caller's.
    virtual void addConnectionPoint(CConnectionPointBase* point) = 0;
    // Appends a net name and answers its index; the empty name is not stored and gives -1.
    virtual int addNetName(const std::string& name) = 0;
    // -1 gives the empty string.
    virtual const std::string& getNetName(int index) const = 0;
    virtual const std::string& getName() const = 0;
    // Null until the component is added to a model.
    virtual IDataModel* getDataModel() const = 0;
    virtual void setDataModel(IDataModel* model) = 0;
};

}  // namespace data
}  // namespace dtwst2

#endif
