#ifndef SWAPENGINE_MODEL_CICONPOINTSINGLEVISITOR_H
#define SWAPENGINE_MODEL_CICONPOINTSINGLEVISITOR_H

namespace dtwst2 {

namespace data {
class CConnectionPointBase;
class CConnectionPoint;
class CPairConnectionPoint;
}  // namespace data

// Single dispatch over one point: CConnectionPointBase::accept calls visitSimple or visitPair,
// and each of them passes the point on to visit unless a visitor says otherwise.
class CIConPointSingleVisitor {
public:
    virtual ~CIConPointSingleVisitor();

    virtual void visit(data::CConnectionPointBase* point) = 0;
    virtual void visitPair(data::CPairConnectionPoint* pair);
    virtual void visitSimple(data::CConnectionPoint* simple);
    virtual void visitOther(data::CConnectionPointBase* point);
};

}  // namespace dtwst2

#endif
