#ifndef SWAPENGINE_MODEL_CICONPOINTDOUBLEVISITOR_H
#define SWAPENGINE_MODEL_CICONPOINTDOUBLEVISITOR_H

namespace dtwst2 {

namespace data {
class CConnectionPointBase;
class CConnectionPoint;
class CPairConnectionPoint;
}  // namespace data

// Double dispatch over two points. a->acceptDouble(b, visitor) calls the visit named after
// the kinds of b and a, in that order, with (b, a): a simple a and a pair b reach
// visitPairSimple(b, a).
class CIConPointDoubleVisitor {
public:
    virtual ~CIConPointDoubleVisitor();

    virtual void visitPairAny(data::CPairConnectionPoint* pair,
                              data::CConnectionPointBase* point) = 0;
    virtual void visitPairSimple(data::CPairConnectionPoint* pair,
                                 data::CConnectionPoint* simple) = 0;
    virtual void visitPairPair(data::CPairConnectionPoint* first,
                               data::CPairConnectionPoint* second) = 0;
    virtual void visitSimpleAny(data::CConnectionPoint* simple,
                                data::CConnectionPointBase* point) = 0;
    virtual void visitSimplePair(data::CConnectionPoint* simple,
                                 data::CPairConnectionPoint* pair) = 0;
    virtual void visitSimpleSimple(data::CConnectionPoint* first,
                                   data::CConnectionPoint* second) = 0;
};

}  // namespace dtwst2

#endif
