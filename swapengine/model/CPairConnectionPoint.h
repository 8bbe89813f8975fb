#ifndef SWAPENGINE_MODEL_CPAIRCONNECTIONPOINT_H
#define SWAPENGINE_MODEL_CPAIRCONNECTIONPOINT_H

#include "swapengine/model/CConnectionPointBase.h"

namespace dtwst2 {
namespace data {

// Two simple points exchanged as one unit, with a net index of its own. It owns neither
// member (each is filed in the component by itself) and keeps no connections: it answers its
// members' connections. A host reads a pair's own net through getNetIndex.
class DTWST2_API CPairConnectionPoint : public CConnectionPointBase {
public:
    // The members learn of their pair only when the pair is filed in a component.
    CPairConnectionPoint(CConnectionPointBase* first, CConnectionPointBase* second, int netIndex);
    ~CPairConnectionPoint() override;

    // The centre of the box of the two members, halved toward zero:
    // (-3, 5) and (0, 2) => (-1, 3). Computed at each call, so it follows the members.
    geometry::Point getLocation() const override;
    // The first member's name, empty when that one is unnamed.
    const std::string& getName() const override;
    void collectPointData(PointDataListPtr records) const override;
    CConnection* getFirstConnection() const override;
    ConnectionListPtr getConnections() const override;
    void appendConnectionsTo(ConnectionList& connections) const override;
    void attachConnection(CConnection* connection) override;
    // Both members are unused; the pair's own net index plays no part.
    bool isUnused() const override;
    void acceptDouble(CConnectionPointBase* other, CIConPointDoubleVisitor& visitor) override;
    void accept(CIConPointSingleVisitor& visitor) override;
    void acceptAsFirst(CConnectionPointBase* other, CIConPointDoubleVisitor& visitor) override;
    void acceptWithPair(CPairConnectionPoint* pair, CIConPointDoubleVisitor& visitor) override;
    void acceptWithSimple(CConnectionPoint* simple, CIConPointDoubleVisitor& visitor) override;

    virtual int getNetIndex() const;
    virtual void setNetIndex(int netIndex);

    CConnectionPointBase* getFirst() const { return first_; }
    CConnectionPointBase* getSecond() const { return second_; }
    // Only a step that moves the pair onto other points changes its members.
    void setFirst(CConnectionPointBase* first) { first_ = first; }
    void setSecond(CConnectionPointBase* second) { second_ = second; }

private:
    CConnectionPointBase* first_;
    CConnectionPointBase* second_;
    int netIndex_;
};

}  // namespace data
}  // namespace dtwst2

#endif
