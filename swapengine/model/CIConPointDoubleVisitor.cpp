#include "swapengine/model/CIConPointDoubleVisitor.h"

namespace dtwst2 {

CIConPointDoubleVisitor::~CIConPointDoubleVisitor() {}

}  // namespace dtwst2
