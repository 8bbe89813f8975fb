#ifndef SWAPENGINE_INTERFACES_ICONFIGURATOR_H
#define SWAPENGINE_INTERFACES_ICONFIGURATOR_H

#include "geometry/Export.h"

namespace dtwst2 {
namespace clientCommunication {

// The host's two engine options. Its destructor comes last in its table of operations, after
// the two options, as hosts built against it expect.
class DTWST2_API IConfigurator {
public:
    IConfigurator();
    IConfigurator(const IConfigurator& other);
    IConfigurator& operator=(const IConfigurator& other);

    virtual bool useUnusedPoints() = 0;
    virtual bool useCounterpartSteps() = 0;
    virtual ~IConfigurator();
};

}  // namespace clientCommunication
}  // namespace dtwst2

#endif
