#ifndef SWAPENGINE_MODEL_CCONNECTIONPOINT_H
#define SWAPENGINE_MODEL_CCONNECTIONPOINT_H

#include "swapengine/model/CConnectionPointBase.h"

namespace dtwst2 {
namespace data {

// A simple point: a name, a position, a net index and the connections attached to it, in the
// order they were made.
class CConnectionPoint : public CConnectionPointBase {
public:
    CConnectionPoint(const std::string& name, const geometry::Point& location, int netIndex);
    // An unnamed point without a net; its component files it under a generated key.
    explicit CConnectionPoint(const geometry::Point& location);
    // Deletes none of its connections.
    ~CConnectionPoint() override;

    geometry::Point getLocation() const override;
    const std::string& getName() const override;
    void collectPointData(PointDataListPtr records) const override;
    CConnection* getFirstConnection() const override;
    ConnectionListPtr getConnections() const override;
    void appendConnectionsTo(ConnectionList& connections) const override;
    void attachConnection(CConnection* connection) override;
    bool isUnused() const override;
    void acceptDouble(CConnectionPointBase* other, CIConPointDoubleVisitor& visitor) override;
    void accept(CIConPointSingleVisitor& visitor) override;
    void acceptAsFirst(CConnectionPointBase* other, CIConPointDoubleVisitor& visitor) override;
    void acceptWithPair(CPairConnectionPoint* pair, CIConPointDoubleVisitor& visitor) override;
    void acceptWithSimple(CConnectionPoint* simple, CIConPointDoubleVisitor& visitor) override;

    // The exchange: the two points trade net indices and connections, and every connection is
    // re-pointed; names, positions, components and pairs stay. Its own inverse, except that a
    // connection joining the two ends with this point first: b->a becomes a->b after
    // a.swapWith(b) and stays so after a second a.swapWith(b).
    virtual void swapWith(CConnectionPoint* other);

    const SConPointData& getData() const { return data_; }
    SConPointData& getData() { return data_; }

private:
    SConPointData data_;
    ConnectionList connections_;
};

}  // namespace data
}  // namespace dtwst2

#endif
