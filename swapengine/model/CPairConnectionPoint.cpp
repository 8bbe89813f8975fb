#include "swapengine/model/CPairConnectionPoint.h"

#include "geometry/Rect.h"
#include "swapengine/model/CIConPointDoubleVisitor.h"
#include "swapengine/model/CIConPointSingleVisitor.h"

namespace dtwst2 {
namespace data {

CPairConnectionPoint::CPairConnectionPoint(CConnectionPointBase* first,
                                           CConnectionPointBase* second, int netIndex)
    : first_(first), second_(second), netIndex_(netIndex)
{
}

CPairConnectionPoint::~CPairConnectionPoint() {}

geometry::Point CPairConnectionPoint::getLocation() const
{
    const geometry::Point firstLocation = first_->getLocation();
    geometry::Rect box(firstLocation, firstLocation);
    box.extend(second_->getLocation());
    return box.center();
}

const std::string& CPairConnectionPoint::getName() const
{
    return first_->getName();
}

void CPairConnectionPoint::collectPointData(PointDataListPtr records) const
{
    first_->collectPointData(records);
    second_->collectPointData(records);
}

CConnection* CPairConnectionPoint::getFirstConnection() const
{
    return first_->getFirstConnection();
}

ConnectionListPtr CPairConnectionPoint::getConnections() const
{
    ConnectionListPtr connections(new ConnectionList);
    appendConnectionsTo(*connections);
    return connections;
}

void CPairConnectionPoint::appendConnectionsTo(ConnectionList& connections) const
{
    first_->appendConnectionsTo(connections);
    second_->appendConnectionsTo(connections);
}

void CPairConnectionPoint::attachConnection(CConnection*) {}

bool CPairConnectionPoint::isUnused() const
{
    return first_->isUnused() && second_->isUnused();
}

void CPairConnectionPoint::acceptDouble(CConnectionPointBase* other,
                                        CIConPointDoubleVisitor& visitor)
{
    other->acceptWithPair(this, visitor);
}

void CPairConnectionPoint::accept(CIConPointSingleVisitor& visitor)
{
    visitor.visitPair(this);
}

void CPairConnectionPoint::acceptAsFirst(CConnectionPointBase* other,
                                         CIConPointDoubleVisitor& visitor)
{
    visitor.visitPairAny(this, other);
}

void CPairConnectionPoint::acceptWithPair(CPairConnectionPoint* pair,
                                          CIConPointDoubleVisitor& visitor)
{
    visitor.visitPairPair(this, pair);
}

void CPairConnectionPoint::acceptWithSimple(CConnectionPoint* simple,
                                            CIConPointDoubleVisitor& visitor)
{
    visitor.visitPairSimple(this, simple);
}

int CPairConnectionPoint::getNetIndex() const
{
    return netIndex_;
}

void CPairConnectionPoint::setNetIndex(int netIndex)
{
    netIndex_ = netIndex;
}

}  // namespace data
}  // namespace dtwst2
