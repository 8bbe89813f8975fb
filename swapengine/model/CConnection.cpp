#include "swapengine/model/CConnection.h"

#include "geometry/Point.h"
#include "swapengine/model/CConnectionPointBase.h"

namespace dtwst2 {
namespace data {

CConnection::CConnection(CConnectionPointBase* first, CConnectionPointBase* second)
    : first_(first), second_(second)
{
    first_->attachConnection(this);
    second_->attachConnection(this);
}

CConnection::~CConnection() {}

CConnectionPointBase* CConnection::getFirst() const
{
    return first_;
}

CConnectionPointBase* CConnection::getSecond() const
{
    return second_;
}

void CConnection::setFirst(CConnectionPointBase* point)
{
    first_ = point;
}

void CConnection::setSecond(CConnectionPointBase* point)
{
    second_ = point;
}

double CConnection::getLength() const
{
    return geometry::toDouble(geometry::distance(first_->getLocation(), second_->getLocation()));
}

void CConnection::replaceEnd(CConnectionPointBase* oldEnd, CConnectionPointBase* newEnd)
{
    if (first_ == oldEnd) {
        first_ = newEnd;
    } else if (second_ == oldEnd) {
        second_ = newEnd;
    }
}

CConnectionPointBase* CConnection::getOtherEnd(CConnectionPointBase* point) const
{
    if (point == first_) {
        return second_;
    }
    if (point == second_) {
        return first_;
    }
    return nullptr;
}

}  // namespace data
}  // namespace dtwst2
