/*
 * Compares strictly, so groups of equal size count as equivalent, as standard sorts require.
 */
#include "swapengine/engines/CCompareGroupsBySize.h"

namespace dtwst2 {

bool CCompareGroupsBySize::operator()(const SSwapGroup& a, const SSwapGroup& b) const
{
    return a.points->size() > b.points->size();
}

}  // namespace dtwst2
