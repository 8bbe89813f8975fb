/*
 * Keeps two shared point lists as a pair; clearing and removing work on the lists in place, so
 * other holders of the same lists see the change.
 */
#include "swapengine/dividers/SSidePair.h"

namespace dtwst2 {
namespace dividers {

SSidePair::SSidePair() : lower(new data::PointList), upper(new data::PointList) {}

SSidePair::SSidePair(data::PointListPtr lowerSide, data::PointListPtr upperSide)
    : lower(lowerSide), upper(upperSide)
{
}

void SSidePair::clear()
{
    lower->clear();
    upper->clear();
}

void SSidePair::remove(data::CConnectionPointBase* point)
{
    lower->remove(point);
    upper->remove(point);
}

std::size_t SSidePair::size() const
{
    return lower->size() + upper->size();
}

}  // namespace dividers
}  // namespace dtwst2
