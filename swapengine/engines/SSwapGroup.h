#ifndef SWAPENGINE_ENGINES_SSWAPGROUP_H
#define SWAPENGINE_ENGINES_SSWAPGROUP_H

#include "swapengine/interfaces/IDetwistEngine.h"
#include "swapengine/model/PointLists.h"

#include <cstdio>

namespace dtwst2 {

// One group the engine selected for a run. Copies share the point list and copy the steps.
struct SSwapGroup {
    SSwapGroup();
    SSwapGroup(data::PointListPtr groupPoints, const bool& diffOnly);

    // Writes the group as text between two banners, one line per point; a null stream gets
    // nothing. A point's line holds one "net - name" record per simple point it stands for.
    void dump(std::FILE* stream) const;

    data::PointListPtr points;
    bool isDiffOnly;
    // The exchanges the FPGA unused-point pass made for this group; nothing reads them.
    StepList steps;
};

}  // namespace dtwst2

#endif
