#include "swapengine/steps/CSimpleSwapStep.h"

#include "swapengine/interfaces/IComponent.h"
#include "swapengine/model/CConnection.h"
#include "swapengine/model/connectionLength.h"
#include "swapengine/steps/asSimplePoint.h"
#include "swapengine/steps/stepTexts.h"

#include <boost/make_shared.hpp>

namespace dtwst2 {
namespace clientCommunication {

namespace {

// Adds to length what point's connections would measure if they ended at newEnd instead.
double addLengthsMovedTo(double length, data::CConnectionPoint* point,
                         const data::CConnectionPoint* newEnd)
{
    const data::ConnectionListPtr connections = point->getConnections();
    for (data::CConnection* connection : *connections) {
        length += geometry::distance(newEnd->getLocation(),
                                     connection->getOtherEnd(point)->getLocation());
    }
    return length;
}

// The far end of the point's first connection as a simple point; null when there is none.
data::CConnectionPoint* farEnd(data::CConnectionPoint* point)
{
    data::CConnection* connection = point->getFirstConnection();
    return connection ? asSimplePoint(connection->getOtherEnd(point)) : nullptr;
}

}  // namespace

CSimpleSwapStep::CSimpleSwapStep(data::CConnectionPoint* firstPoint,
                                 data::CConnectionPoint* secondPoint)
    : firstPoint(firstPoint), secondPoint(secondPoint), processed(false)
{
}

data::IComponent* CSimpleSwapStep::getComponent() const
{
    return firstPoint->getComponent();
}

void CSimpleSwapStep::getChanges(std::vector<NetChange>& changes, bool firstOnly)
{
    // Before the exchange the first net moves from A to B; after it, A holds B's former net.
    const std::string& nameA = firstPoint->getName();
    const std::string& nameB = secondPoint->getName();
    const std::string& newHolder = processed ? nameA : nameB;
    const std::string& oldHolder = processed ? nameB : nameA;
    changes.push_back(NetChange(netName(*firstPoint), {newHolder, oldHolder}));
    const std::string& netB = netName(*secondPoint);
    if (!firstOnly && !netB.empty() && !nameA.empty()) {
        changes.push_back(NetChange(netB, {oldHolder, newHolder}));
    }
}

bool CSimpleSwapStep::isValid() const
{
    return firstPoint != secondPoint;
}

std::string CSimpleSwapStep::toString()
{
    return "CSimpleSwapStep: " + statusText(processed) + "S1: " + netName(*firstPoint) + " " +
           firstPoint->getName() + " S2: " + netName(*secondPoint) + " " +
           secondPoint->getName() + "\n";
}

void CSimpleSwapStep::apply()
{
    if (!processed) {
        processed = true;
        exchangePoints();
    }
}

void CSimpleSwapStep::undo()
{
    if (processed) {
        processed = false;
        exchangePoints();
    }
}

boost::shared_ptr<ISwapChecker> CSimpleSwapStep::getSwapChecker() const
{
    return firstPoint->getComponent()->getSwapChecker();
}

void CSimpleSwapStep::collectPoints(data::PointSetPtr points) const
{
    points->insert(firstPoint);
    points->insert(secondPoint);
}

SGain CSimpleSwapStep::getGain() const
{
    const double before = data::getTotalLength(*firstPoint->getConnections()) +
                          data::getTotalLength(*secondPoint->getConnections());
    double after = addLengthsMovedTo(0.0, firstPoint, secondPoint);
    after = addLengthsMovedTo(after, secondPoint, firstPoint);
    return SGain(before - after, 0);
}

bool CSimpleSwapStep::isReal() const
{
    return true;
}

StepPtr CSimpleSwapStep::getCounterpartStep() const
{
    data::CConnectionPoint* first = farEnd(firstPoint);
    data::CConnectionPoint* second = farEnd(secondPoint);
    if (!first || !second || first->getComponent() != second->getComponent() ||
        !first->getComponent() || !first->getComponent()->getSwapChecker()) {
        return CStepBase::getCounterpartStep();
    }
    return boost::make_shared<CSimpleSwapStep>(first, second);
}

void CSimpleSwapStep::exchangePoints()
{
    firstPoint->swapWith(secondPoint);
}

}  // namespace clientCommunication
}  // namespace dtwst2
