#include "swapengine/model/CConnectionPointBase.h"

#include "swapengine/model/CConnection.h"

namespace dtwst2 {
namespace data {

namespace {

std::uint64_t takeNextIdentity()
{
    static std::uint64_t nextIdentity = 0;
    return nextIdentity++;
}

}  // namespace

bool CompareByIdentity::operator()(const CConnectionPointBase* a,
                                   const CConnectionPointBase* b) const
{
    return a->getIdentity() < b->getIdentity();
}

CConnectionPointBase::CConnectionPointBase()
    : component_(nullptr), pair_(nullptr), identity_(takeNextIdentity())
{
}

CConnectionPointBase::~CConnectionPointBase() {}

PointListPtr CConnectionPointBase::getConnectedPoints(IComponent* component) const
{
    PointListPtr connected(new PointList);
    if (component == nullptr) {
        return connected;
    }
    const ConnectionListPtr connections = getConnections();
    for (CConnection* connection : *connections) {
        if (connection->getFirst()->getComponent() == component) {
            connected->push_back(connection->getFirst());
        } else if (connection->getSecond()->getComponent() == component) {
            connected->push_back(connection->getSecond());
        }
    }
    return connected;
}

}  // namespace data
}  // namespace dtwst2
