/*
 * Builds swap groups and prints them as text for debugging, expanding each point into its net and
 * name records through describePoint.
 */
#include "swapengine/engines/SSwapGroup.h"

#include "swapengine/debug/pointRecords.h"

namespace dtwst2 {

SSwapGroup::SSwapGroup() : isDiffOnly(false) {}

SSwapGroup::SSwapGroup(data::PointListPtr groupPoints, const bool& diffOnly)
    : points(groupPoints), isDiffOnly(diffOnly)
{
}

void SSwapGroup::dump(std::FILE* stream) const
{
    if (!stream) {
        return;
    }
    std::fprintf(stream, "############# group begin ###############\n");
    std::fprintf(stream, "isDiffOnly: %s\n", isDiffOnly ? "true" : "false");
    // A default-built group has no point list, so its dump shows just the banners and the flag.
    if (points) {
        for (const data::CConnectionPointBase* point : *points) {
            std::fprintf(stream, "< ");
            for (const SPointRecord& record : describePoint(point)) {
                // The widths are minimums: a 3-character net name gets 17 leading spaces, while
                // one over 20 is printed whole and shifts the columns.
                std::fprintf(stream, "%20s - %5s ", record.netName.c_str(),
                             record.pointName.c_str());
            }
            std::fprintf(stream, ">\n");
        }
    }
    std::fprintf(stream, "############# group end ###############\n");
}

}  // namespace dtwst2
