#include "swapengine/swaplogic/CSwaperBase.h"

namespace dtwst2 {
namespace swapLogic {

void CSwaperBase::setAllowedPoints(data::PointListPtr) {}

}  // namespace swapLogic
}  // namespace dtwst2
