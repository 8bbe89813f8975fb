#ifndef SWAPENGINE_TOOLS_CMIDDLEPOINTERFINDERBASE_H
#define SWAPENGINE_TOOLS_CMIDDLEPOINTERFINDERBASE_H

#include "geometry/Point.h"
#include "swapengine/model/CIConPointSingleVisitor.h"

#include <list>

namespace dtwst2 {
namespace tools {

// Collects the simple points it visits (a pair gives its two members) and finds the one
// nearest to a reference point.
class CMiddlePointerFinderBase : public CIConPointSingleVisitor {
public:
    CMiddlePointerFinderBase();
    ~CMiddlePointerFinderBase() override;

    // Does nothing.
    void visit(data::CConnectionPointBase* point) override;
    // The first member, then the second.
    void visitPair(data::CPairConnectionPoint* pair) override;
    void visitSimple(data::CConnectionPoint* simple) override;
    // Does nothing.
    void visitOther(data::CConnectionPointBase* point) override;

    // The collected point nearest to the reference, the first one winning ties, however far
    // they all lie; null when nothing was collected.
    virtual data::CConnectionPointBase* findPoint();

protected:
    void setReference(const geometry::Point& reference) { reference_ = reference; }
    const std::list<data::CConnectionPoint*>& getCollected() const { return collected_; }

private:
    geometry::Point reference_;
    std::list<data::CConnectionPoint*> collected_;
};

}  // namespace tools
}  // namespace dtwst2

#endif
