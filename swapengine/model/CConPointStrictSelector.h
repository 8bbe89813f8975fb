#ifndef SWAPENGINE_MODEL_CCONPOINTSTRICTSELECTOR_H
#define SWAPENGINE_MODEL_CCONPOINTSTRICTSELECTOR_H

#include "swapengine/model/CIConPointSingleVisitor.h"
#include "swapengine/model/PointLists.h"

#include <set>
#include <string>

namespace dtwst2 {
namespace data {

// Selects exactly the points bearing the requested names, each name once; pairs play no part.
class CConPointStrictSelector : public CIConPointSingleVisitor {
public:
    explicit CConPointStrictSelector(const std::set<std::string>& names);
    ~CConPointStrictSelector() override;

    // Does nothing.
    void visit(CConnectionPointBase* point) override;
    // Visits the first member, then the second.
    void visitPair(CPairConnectionPoint* pair) override;
    void visitSimple(CConnectionPoint* simple) override;

    PointListPtr getSelected() const;

private:
    std::set<std::string> names_;
    PointListPtr selected_;
};

}  // namespace data
}  // namespace dtwst2

#endif
