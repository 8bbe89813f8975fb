#include "swapengine/model/CConnectionPoint.h"

#include "swapengine/model/CConnection.h"
#include "swapengine/model/CIConPointDoubleVisitor.h"
#include "swapengine/model/CIConPointSingleVisitor.h"

#include <utility>

namespace dtwst2 {
namespace data {

CConnectionPoint::CConnectionPoint(const std::string& name, const geometry::Point& location,
                                   int netIndex)
    : data_(name, location, netIndex)
{
}

CConnectionPoint::CConnectionPoint(const geometry::Point& location) : data_("", location, -1) {}

CConnectionPoint::~CConnectionPoint() {}

geometry::Point CConnectionPoint::getLocation() const
{
    return data_.location;
}

const std::string& CConnectionPoint::getName() const
{
    return data_.name;
}

void CConnectionPoint::collectPointData(PointDataListPtr records) const
{
    records->push_back(&data_);
}

CConnection* CConnectionPoint::getFirstConnection() const
{
    return connections_.empty() ? nullptr : connections_.front();
}

ConnectionListPtr CConnectionPoint::getConnections() const
{
    return ConnectionListPtr(new ConnectionList(connections_));
}

void CConnectionPoint::appendConnectionsTo(ConnectionList& connections) const
{
    connections.insert(connections.end(), connections_.begin(), connections_.end());
}

void CConnectionPoint::attachConnection(CConnection* connection)
{
    connections_.push_back(connection);
}

bool CConnectionPoint::isUnused() const
{
    return data_.netIndex == -1 && connections_.empty();
}

void CConnectionPoint::acceptDouble(CConnectionPointBase* other, CIConPointDoubleVisitor& visitor)
{
    other->acceptWithSimple(this, visitor);
}

void CConnectionPoint::accept(CIConPointSingleVisitor& visitor)
{
    visitor.visitSimple(this);
}

void CConnectionPoint::acceptAsFirst(CConnectionPointBase* other, CIConPointDoubleVisitor& visitor)
{
    visitor.visitSimpleAny(this, other);
}

void CConnectionPoint::acceptWithPair(CPairConnectionPoint* pair, CIConPointDoubleVisitor& visitor)
{
    visitor.visitSimplePair(this, pair);
}

void CConnectionPoint::acceptWithSimple(CConnectionPoint* simple, CIConPointDoubleVisitor& visitor)
{
    visitor.visitSimpleSimple(this, simple);
}

void CConnectionPoint::swapWith(CConnectionPoint* other)
{
    if (other == this) {
        return;
    }
    std::swap(data_.netIndex, other->data_.netIndex);
    for (CConnection* connection : connections_) {
        connection->replaceEnd(this, other);
    }
    for (CConnection* connection : other->connections_) {
        connection->replaceEnd(other, this);
    }
    connections_.swap(other->connections_);
}

}  // namespace data
}  // namespace dtwst2
