#ifndef SWAPENGINE_TOOLS_CCONPOINTREMOVER_H
#define SWAPENGINE_TOOLS_CCONPOINTREMOVER_H

#include "swapengine/model/CIConPointSingleVisitor.h"
#include "swapengine/model/PointLists.h"

namespace dtwst2 {
namespace tools {

// Removes the visited point from the target list, every entry of it. A pair point, or a
// member of one, removes both members of that pair instead, never the pair point itself.
class CConPointRemover : public CIConPointSingleVisitor {
public:
    explicit CConPointRemover(data::PointListPtr target);
    ~CConPointRemover() override;

    // Does nothing.
    void visit(data::CConnectionPointBase* point) override;
    void visitPair(data::CPairConnectionPoint* pair) override;
    void visitSimple(data::CConnectionPoint* simple) override;
    // Does nothing.
    void visitOther(data::CConnectionPointBase* point) override;

private:
    data::PointListPtr target_;
};

}  // namespace tools
}  // namespace dtwst2

#endif
