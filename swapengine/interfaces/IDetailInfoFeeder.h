#ifndef SWAPENGINE_INTERFACES_IDETAILINFOFEEDER_H
#define SWAPENGINE_INTERFACES_IDETAILINFOFEEDER_H

#include "geometry/Export.h"

namespace dtwst2 {
namespace clientCommunication {

// The host's cancel source, polled during a run.
class DTWST2_API IDetailInfoFeeder {
public:
    IDetailInfoFeeder();
    IDetailInfoFeeder(const IDetailInfoFeeder& other);
    IDetailInfoFeeder& operator=(const IDetailInfoFeeder& other);
    virtual ~IDetailInfoFeeder();

    virtual bool isCancelled() = 0;
};

}  // namespace clientCommunication
}  // namespace dtwst2

#endif
