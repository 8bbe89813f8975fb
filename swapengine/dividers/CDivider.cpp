#include "swapengine/dividers/CDivider.h"

#include "geometry/Line.h"
#include "geometry/Point.h"
#include "swapengine/dividers/SSidePair.h"
#include "swapengine/dividers/SSwapCandidate.h"
#include "swapengine/fakes/CFakeStep.h"
#include "swapengine/model/CConnectionPointBase.h"
#include "swapengine/swaplogic/CSwaperBase.h"
#include "swapengine/tools/pointListTools.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <list>

namespace dtwst2 {
namespace dividers {

using clientCommunication::StepPtr;
using data::CConnectionPointBase;
using data::PointList;
using data::PointListPtr;

struct SDividerData {
    SDividerData(PointListPtr first, PointListPtr second,
                 boost::shared_ptr<swapLogic::CSwaperBase> mainSwaper)
        : firstEnds(first),
          secondEnds(second),
          firstPivot(nullptr),
          secondPivot(nullptr),
          line{0.0, 0.0},
          partitionValid(false),
          candidatesValid(false),
          swaper(mainSwaper)
    {
    }

    PointListPtr firstEnds;
    PointListPtr secondEnds;
    CConnectionPointBase* firstPivot;
    CConnectionPointBase* secondPivot;
    geometry::Line line;
    SSidePair firstSides;
    SSidePair secondSides;
    bool partitionValid;
    bool candidatesValid;
    std::list<SSwapCandidate> candidates;
    boost::shared_ptr<swapLogic::CSwaperBase> swaper;
};

namespace {

// A value strictly between -0.1 and 0.1 counts as 0.
double snapToZero(double value)
{
    return value > -0.1 && value < 0.1 ? 0.0 : value;
}

int distanceBetween(const CConnectionPointBase* a, const CConnectionPointBase* b)
{
    return geometry::distance(a->getLocation(), b->getLocation());
}

// Stable: points at equal distance keep their order.
void sortFarthestFirst(PointList& points, const CConnectionPointBase* reference)
{
    points.sort([reference](const CConnectionPointBase* a, const CConnectionPointBase* b) {
        return distanceBetween(a, reference) > distanceBetween(b, reference);
    });
}

// Above a slanted line y = slope * x + intercept means upper; on or below it, lower.
void partitionSlanted(const PointList& points, const geometry::Line& line, SSidePair& sides)
{
    for (CConnectionPointBase* point : points) {
        geometry::Point location = point->getLocation();
        double v = geometry::toDouble(location.y()) -
                   (geometry::toDouble(location.x()) * line.slope + line.intercept);
        (v > 0 ? sides.upper : sides.lower)->push_back(point);
    }
}

// Left of a vertical line at x means upper; on or right of it, lower. The difference is taken
// in 64 bits, so that points more than 2^31 apart still fall on their own side.
void partitionVertical(const PointList& points, int x, SSidePair& sides)
{
    for (CConnectionPointBase* point : points) {
        std::int64_t difference = std::int64_t(x) - point->getLocation().x();
        double v = snapToZero(static_cast<double>(difference));
        (v > 0 ? sides.upper : sides.lower)->push_back(point);
    }
}

std::size_t absoluteDifference(std::size_t a, std::size_t b)
{
    return a > b ? a - b : b - a;
}

// Moves the first count entries of from (all of them when it holds fewer) to the end of to.
void moveFront(PointList& from, std::size_t count, PointList& to)
{
    PointList::iterator last = from.begin();
    std::advance(last, std::min(count, from.size()));
    to.splice(to.end(), from, from.begin(), last);
}

// A new list of the side's entries that are not touched, in side order.
PointListPtr withoutTouched(const PointList& side, const data::PointSet& touched)
{
    PointListPtr kept(new PointList);
    for (CConnectionPointBase* point : side) {
        if (!touched.count(point)) {
            kept->push_back(point);
        }
    }
    return kept;
}

SSwapInput halfOf(const PointList& firstSide, const PointList& secondSide,
                  const data::PointSet& touched)
{
    SSwapInput half;
    half.firstEnds = withoutTouched(firstSide, touched);
    half.secondEnds = withoutTouched(secondSide, touched);
    return half;
}

}  // namespace

CDivider::CDivider(const SSwapInput& input, boost::shared_ptr<swapLogic::CSwaperBase> swaper)
    : data_(new SDividerData(input.firstEnds, input.secondEnds, swaper))
{
}

CDivider::CDivider(PointListPtr points, boost::shared_ptr<swapLogic::CSwaperBase> swaper)
{
    data::ConnectionListPtr connections = tools::getAllConnections(points);
    data_.reset(new SDividerData(tools::getDistinctFirstEnds(connections),
                                 tools::getDistinctSecondEnds(connections), swaper));
}

CDivider::~CDivider() {}

bool CDivider::divide()
{
    choosePivots();
    return true;
}

CConnectionPointBase* CDivider::getFirstPivot() const
{
    return data_->firstPivot;
}

CConnectionPointBase* CDivider::getSecondPivot() const
{
    return data_->secondPivot;
}

StepPtr CDivider::nextStep()
{
    data_->partitionValid = false;
    if (!data_->candidatesValid) {
        buildCandidates();
    }
    if (data_->candidates.empty()) {
        return StepPtr(new fakeObjects::CFakeStep);
    }
    SSwapCandidate candidate = data_->candidates.front();
    data_->candidates.pop_front();
    data_->secondPivot = candidate.secondEnd;
    return candidate.step;
}

SSwapInput CDivider::lowerHalf(data::PointSetPtr touched)
{
    partitionIfNeeded();
    return halfOf(*data_->firstSides.lower, *data_->secondSides.lower, *touched);
}

SSwapInput CDivider::upperHalf(data::PointSetPtr touched)
{
    partitionIfNeeded();
    return halfOf(*data_->firstSides.upper, *data_->secondSides.upper, *touched);
}

void CDivider::sortSides()
{
    sortFarthestFirst(*data_->firstSides.lower, data_->secondPivot);
    sortFarthestFirst(*data_->firstSides.upper, data_->secondPivot);
    sortFarthestFirst(*data_->secondSides.lower, data_->firstPivot);
    sortFarthestFirst(*data_->secondSides.upper, data_->firstPivot);
}

void CDivider::partition()
{
    SDividerData& d = *data_;
    d.firstSides.clear();
    d.secondSides.clear();
    geometry::Point first = d.firstPivot->getLocation();
    bool vertical = geometry::lineThroughPoints(d.line, first, d.secondPivot->getLocation());
    if (vertical) {
        partitionVertical(*d.firstEnds, first.x(), d.firstSides);
        partitionVertical(*d.secondEnds, first.x(), d.secondSides);
    } else {
        partitionSlanted(*d.firstEnds, d.line, d.firstSides);
        partitionSlanted(*d.secondEnds, d.line, d.secondSides);
    }
    d.firstSides.remove(d.firstPivot);
    d.secondSides.remove(d.secondPivot);
    d.partitionValid = true;
}

void CDivider::partitionIfNeeded()
{
    if (!data_->partitionValid) {
        partition();
    }
}

void CDivider::choosePivots()
{
    SDividerData& d = *data_;
    d.firstPivot = tools::findNearestToCenterMass(d.firstEnds);
    d.secondPivot = tools::findNearestToCenterMass(d.secondEnds);
    // A split is balanced when each side has at least as many first ends as second ends.
    auto isBalanced = [&d]() {
        return d.firstSides.lower->size() >= d.secondSides.lower->size() &&
               d.firstSides.upper->size() >= d.secondSides.upper->size();
    };
    auto lowerDifference = [&d]() {
        return absoluteDifference(d.firstSides.lower->size(), d.secondSides.lower->size());
    };
    d.partitionValid = false;
    partition();
    bool done = d.firstEnds->size() <= 1 || isBalanced();
    CConnectionPointBase* bestFirst = d.firstPivot;
    CConnectionPointBase* bestSecond = d.secondPivot;
    std::size_t bestDifference = lowerDifference();
    sortFarthestFirst(*d.firstEnds, d.secondPivot);
    sortFarthestFirst(*d.secondEnds, d.firstPivot);
    // The walk tries each first end as first pivot, the second pivot staying where it is.
    PointList::iterator cursor = d.firstEnds->begin();
    if (cursor != d.firstEnds->end() && *cursor == d.firstPivot) {
        ++cursor;
    }
    while (!done && cursor != d.firstEnds->end()) {
        d.firstPivot = *cursor++;
        d.partitionValid = false;
        partition();
        if (lowerDifference() < bestDifference) {
            bestFirst = d.firstPivot;
            bestSecond = d.secondPivot;
            bestDifference = lowerDifference();
        }
        done = isBalanced();
    }
    if (done) {
        return;
    }
    if (d.firstPivot != bestFirst || d.secondPivot != bestSecond) {
        d.firstPivot = bestFirst;
        d.secondPivot = bestSecond;
        d.partitionValid = false;
        partition();
    }
    rebalance();
}

void CDivider::rebalance()
{
    SSidePair& sides = data_->firstSides;
    std::size_t firstLower = sides.lower->size();
    std::size_t secondLower = data_->secondSides.lower->size();
    std::size_t excess = absoluteDifference(firstLower, secondLower);
    if (firstLower > secondLower) {
        sortFarthestFirst(*sides.lower, data_->secondPivot);
        moveFront(*sides.lower, excess, *sides.upper);
    } else {
        sortFarthestFirst(*sides.upper, data_->secondPivot);
        moveFront(*sides.upper, excess, *sides.lower);
    }
}

void CDivider::buildCandidates()
{
    SDividerData& d = *data_;
    data::IComponent* component = d.firstPivot->getComponent();
    for (CConnectionPointBase* secondEnd : *d.secondEnds) {
        if (secondEnd == d.secondPivot) {
            continue;
        }
        PointListPtr linked = secondEnd->getConnectedPoints(component);
        if (linked->empty()) {
            continue;
        }
        d.firstPivot->acceptDouble(linked->front(), *d.swaper);
        StepPtr step = d.swaper->getStep();
        if (step->isReal()) {
            d.candidates.push_back(SSwapCandidate{step, secondEnd});
        }
    }
    // Stable: candidates of equal gain keep the order of the second ends.
    d.candidates.sort([](const SSwapCandidate& a, const SSwapCandidate& b) {
        return a.step->getGain().length > b.step->getGain().length;
    });
    d.candidatesValid = true;
}

}  // namespace dividers
}  // namespace dtwst2
