#ifndef SWAPENGINE_MODEL_CCONPOINTADVANCESELECTOR_H
#define SWAPENGINE_MODEL_CCONPOINTADVANCESELECTOR_H

#include "swapengine/model/CIConPointSingleVisitor.h"
#include "swapengine/model/PointLists.h"

#include <set>
#include <string>

namespace dtwst2 {
namespace data {

// Selects the units of a group that moves whole pairs: an unpaired point bearing a requested
// name, or the pair of a member bearing one. Each unit comes once; the units are answered in
// the order of their identities.
class CConPointAdvanceSelector : public CIConPointSingleVisitor {
public:
    explicit CConPointAdvanceSelector(const std::set<std::string>& names);
    ~CConPointAdvanceSelector() override;

    // Does nothing.
    void visit(CConnectionPointBase* point) override;
    // Takes the pair as a unit and serves the requested names of its members.
    void visitPair(CPairConnectionPoint* pair) override;
    void visitSimple(CConnectionPoint* simple) override;

    // Appends the units to the selection first.
    PointListPtr getSelected();

private:
    std::set<std::string> names_;
    PointListPtr selected_;
    bool insidePair_;
    PointSet units_;
};

}  // namespace data
}  // namespace dtwst2

#endif
