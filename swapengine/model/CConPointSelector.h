#ifndef SWAPENGINE_MODEL_CCONPOINTSELECTOR_H
#define SWAPENGINE_MODEL_CCONPOINTSELECTOR_H

#include "swapengine/model/CIConPointSingleVisitor.h"
#include "swapengine/model/PointLists.h"

#include <set>
#include <string>

namespace dtwst2 {
namespace data {

// Selects the points of an ordinary group: a point bearing a requested name comes in once;
// a requested member of a pair brings in both members, first then second, unrequested or not.
class CConPointSelector : public CIConPointSingleVisitor {
public:
    explicit CConPointSelector(const std::set<std::string>& names);
    ~CConPointSelector() override;

    // Does nothing.
    void visit(CConnectionPointBase* point) override;
    // Both members, with the names of both served.
    void visitPair(CPairConnectionPoint* pair) override;
    void visitSimple(CConnectionPoint* simple) override;

    PointListPtr getSelected() const;

private:
    std::set<std::string> names_;
    PointListPtr selected_;
    bool insidePair_;
};

}  // namespace data
}  // namespace dtwst2

#endif
