/*
 * Supplies the base part of a connection point; location and name are left to derived classes, so
 * copying here moves neither.
 */
#include "swapengine/interfaces/IConnectionPoint.h"

namespace dtwst2 {
namespace data {

IConnectionPoint::IConnectionPoint() {}

IConnectionPoint::IConnectionPoint(const IConnectionPoint&) {}

IConnectionPoint& IConnectionPoint::operator=(const IConnectionPoint&)
{
    return *this;
}

IConnectionPoint::~IConnectionPoint() {}

}  // namespace data
}  // namespace dtwst2
