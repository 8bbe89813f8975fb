#ifndef SWAPENGINE_MODEL_CCONNECTIONPOINTBASE_H
#define SWAPENGINE_MODEL_CCONNECTIONPOINTBASE_H

#include "swapengine/interfaces/IConnectionPoint.h"
#include "swapengine/model/PointLists.h"
#include "swapengine/model/SConPointData.h"

#include <cstdint>

namespace dtwst2 {

class CIConPointSingleVisitor;
class CIConPointDoubleVisitor;

namespace data {

class IComponent;
class CConnection;
class CConnectionPoint;
class CPairConnectionPoint;

// The base of both kinds of point: a simple point and a pair point of two simple points that
// are exchanged as one unit. A point owns none of its connections.
class DTWST2_API CConnectionPointBase : public IConnectionPoint {
public:
    CConnectionPointBase();
    // A point is one object of the model, referred to by its connections: never copied.
    CConnectionPointBase(const CConnectionPointBase&) = delete;
    CConnectionPointBase& operator=(const CConnectionPointBase&) = delete;
    ~CConnectionPointBase() override;

    // Appends the record of a simple point; a pair point appends its members', first first.
    virtual void collectPointData(PointDataListPtr records) const = 0;
    // Null for a point without connections; a pair point answers its first member's.
    virtual CConnection* getFirstConnection() const = 0;
    // For each connection of this point in order: its first end when that lies on component,
    // else its second end when that does, else nothing. A null component gives an empty list.
    virtual PointListPtr getConnectedPoints(IComponent* component) const;
    // A new list; a pair point answers its first member's connections, then its second's.
    virtual ConnectionListPtr getConnections() const = 0;
    virtual void appendConnectionsTo(ConnectionList& connections) const = 0;
    // Called by a connection as it is made; a pair point keeps no connections and ignores it.
    virtual void attachConnection(CConnection* connection) = 0;
    // No net and no connection; a pair point is unused when both members are.
    virtual bool isUnused() const = 0;

    // The entry into double dispatch: the visitor hears of (other, this) by their kinds.
    virtual void acceptDouble(CConnectionPointBase* other, CIConPointDoubleVisitor& visitor) = 0;
    // The entry into single dispatch: visitSimple or visitPair.
    virtual void accept(CIConPointSingleVisitor& visitor) = 0;
    // visitSimpleAny or visitPairAny with (this, other).
    virtual void acceptAsFirst(CConnectionPointBase* other, CIConPointDoubleVisitor& visitor) = 0;
    // visitSimplePair or visitPairPair with (this, pair).
    virtual void acceptWithPair(CPairConnectionPoint* pair, CIConPointDoubleVisitor& visitor) = 0;
    // visitSimpleSimple or visitPairSimple with (this, simple).
    virtual void acceptWithSimple(CConnectionPoint* simple, CIConPointDoubleVisitor& visitor) = 0;

    // The component the point is filed in; null until then.
    IComponent* getComponent() const { return component_; }
    void setComponent(IComponent* component) { component_ = component; }
    // The pair point this point is a member of; null outside every pair.
    CPairConnectionPoint* getPair() const { return pair_; }
    void setPair(CPairConnectionPoint* pair) { pair_ = pair; }

    // The number this point took from the library-wide counter when it was made: a fixed
    // order of points that is the same in every process.
    std::uint64_t getIdentity() const { return identity_; }

private:
    IComponent* component_;
    CPairConnectionPoint* pair_;
    std::uint64_t identity_;
};

}  // namespace data
}  // namespace dtwst2

#endif
