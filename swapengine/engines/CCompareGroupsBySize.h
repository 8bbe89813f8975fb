#ifndef SWAPENGINE_ENGINES_CCOMPAREGROUPSBYSIZE_H
#define SWAPENGINE_ENGINES_CCOMPAREGROUPSBYSIZE_H

#include "swapengine/engines/SSwapGroup.h"

namespace dtwst2 {

// Orders groups by their number of points, larger first: a group of 3 before one of 2.
class CCompareGroupsBySize {
public:
    bool operator()(const SSwapGroup& a, const SSwapGroup& b) const;
};

}  // namespace dtwst2

#endif
