#ifndef SWAPENGINE_TOOLS_CCOMPLEXPOINTDETECTOR_H
#define SWAPENGINE_TOOLS_CCOMPLEXPOINTDETECTOR_H

#include "swapengine/model/CIConPointSingleVisitor.h"

namespace dtwst2 {
namespace tools {

// Tells whether every visited point is a pair point; true until a point of another kind comes.
class CComplexPointDetector : public CIConPointSingleVisitor {
public:
    CComplexPointDetector();
    ~CComplexPointDetector() override;

    void visit(data::CConnectionPointBase* point) override;
    // Does nothing.
    void visitPair(data::CPairConnectionPoint* pair) override;
    void visitSimple(data::CConnectionPoint* simple) override;
    void visitOther(data::CConnectionPointBase* point) override;

    bool isComplex() const { return complex_; }

private:
    bool complex_;
};

}  // namespace tools
}  // namespace dtwst2

#endif
