#ifndef SWAPENGINE_TOOLS_CMIDDLEPOINTERFINDER_H
#define SWAPENGINE_TOOLS_CMIDDLEPOINTERFINDER_H

#include "geometry/Rect.h"
#include "swapengine/tools/CMiddlePointerFinderBase.h"

namespace dtwst2 {
namespace tools {

// Finds the collected point nearest to the centre of their bounding box, halved toward zero.
class CMiddlePointerFinder : public CMiddlePointerFinderBase {
public:
    CMiddlePointerFinder();

    // Extends the box by the point, then collects it.
    void visitSimple(data::CConnectionPoint* simple) override;
    // Null when nothing was collected.
    data::CConnectionPointBase* findPoint() override;

private:
    geometry::Rect box_;
    bool started_;
};

}  // namespace tools
}  // namespace dtwst2

#endif
