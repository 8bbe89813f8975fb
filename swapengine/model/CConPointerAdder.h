#ifndef SWAPENGINE_MODEL_CCONPOINTERADDER_H
#define SWAPENGINE_MODEL_CCONPOINTERADDER_H

#include "swapengine/model/CIConPointSingleVisitor.h"
#include "swapengine/model/SComponentData.h"

namespace dtwst2 {
namespace data {

// Files one point in a component's containers, which it borrows. A simple point goes into
// the map under its name, or under a generated key when it has none; a key already filed
// keeps its point, and the newcomer stays the caller's. A pair point joins the pair list and
// tells its members which pair and component they belong to.
class CConPointerAdder : public CIConPointSingleVisitor {
public:
    CConPointerAdder(PointList* pairs, PointMap* points, CNameGenerator* nameGenerator);
    ~CConPointerAdder() override;

    // Appends the point to the pair list.
    void visit(CConnectionPointBase* point) override;
    void visitPair(CPairConnectionPoint* pair) override;
    void visitSimple(CConnectionPoint* simple) override;

private:
    PointList* pairs_;
    PointMap* points_;
    CNameGenerator* nameGenerator_;
};

}  // namespace data
}  // namespace dtwst2

#endif
