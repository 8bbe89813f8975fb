#ifndef SWAPENGINE_INTERFACES_ICONNECTION_H
#define SWAPENGINE_INTERFACES_ICONNECTION_H

#include "geometry/Export.h"
#include "swapengine/interfaces/Forward.h"

namespace dtwst2 {
namespace data {

// A straight connection; the first end lies on the component being untangled, the second is
// the far end.
class DTWST2_API IConnection {
public:
    IConnection();
    IConnection(const IConnection& other);
    IConnection& operator=(const IConnection& other);
    virtual ~IConnection();

    virtual CConnectionPointBase* getFirst() const = 0;
    virtual CConnectionPointBase* getSecond() const = 0;
};

}  // namespace data
}  // namespace dtwst2

#endif
