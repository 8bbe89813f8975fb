#ifndef SWAPENGINE_MODEL_SSWAPINPUT_H
#define SWAPENGINE_MODEL_SSWAPINPUT_H

#include "swapengine/model/PointLists.h"

namespace dtwst2 {

// One section of the divide-and-swap search: the distinct first ends of its connections (on
// the component being untangled) and their distinct second ends (the far points). Copies
// share both lists.
struct SSwapInput {
    SSwapInput() : isDiffOnly(false) {}

    data::PointListPtr firstEnds;
    data::PointListPtr secondEnds;
    // Copied from the group; the search does not read it.
    bool isDiffOnly;
};

}  // namespace dtwst2

#endif
