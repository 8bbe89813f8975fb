#include "swapengine/dividers/CDivider.h"

#include "geometry/Line.h"
#include "geometry/Point.h"
#include "swapengine/dividers/SSidePair.h"
#include "swapengine/dividers/SSwapCandidate.h"
#include "swapengine/model/CConnectionPointBase.h"
#include "swapengine/steps/CFakeStep.h"
#include "swapengine/swaplogic/CSwaperBase.h"
#include "swapengine/tools/pointListTools.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <list>
#include <utility>
#include <vector>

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

// Which side of the line through the two pivots a point lies on. Above a slanted line
// y = slope * x + intercept is upper, on or below it lower; for a vertical line, left of the
// first pivot is upper, on or right of it lower.
class SideRule {
public:
    // Writes the line through the pivots when there is one, as lineThroughPoints does.
    SideRule(const CConnectionPointBase* firstPivot, const CConnectionPointBase* secondPivot,
             geometry::Line& line)
        : x_(firstPivot->getLocation().x()),
          vertical_(geometry::lineThroughPoints(line, firstPivot->getLocation(),
                                                secondPivot->getLocation())),
          line_(line)
    {
    }

    bool isUpper(const CConnectionPointBase* point) const
    {
        const geometry::Point location = point->getLocation();
        if (vertical_) {
            // Taken in 64 bits, so that points more than 2^31 apart still fall on their side.
            const std::int64_t difference = std::int64_t(x_) - location.x();
            return snapToZero(static_cast<double>(difference)) > 0;
        }
        const double v = geometry::toDouble(location.y()) -
                         (geometry::toDouble(location.x()) * line_.slope + line_.intercept);
        return v > 0;
    }

private:
    int x_;
    bool vertical_;
    geometry::Line line_;
};

// Appends each point but the pivot to its side, in list order.
void split(const PointList& points, const SideRule& rule, const CConnectionPointBase* pivot,
           SSidePair& sides)
{
    for (CConnectionPointBase* point : points) {
        if (point != pivot) {
            (rule.isUpper(point) ? sides.upper : sides.lower)->push_back(point);
        }
    }
}

// How many points each side of each end list holds.
struct SSideCounts {
    std::size_t firstLower;
    std::size_t firstUpper;
    std::size_t secondLower;
    std::size_t secondUpper;

    // Each side has at least as many first ends as second ends.
    bool isBalanced() const { return firstLower >= secondLower && firstUpper >= secondUpper; }
    std::size_t lowerDifference() const
    {
        return firstLower > secondLower ? firstLower - secondLower : secondLower - firstLower;
    }
};

// Counts instead of splitting: lower, upper.
void countSide(const PointList& points, const SideRule& rule, const CConnectionPointBase* pivot,
               std::size_t& lower, std::size_t& upper)
{
    lower = 0;
    upper = 0;
    for (CConnectionPointBase* point : points) {
        if (point != pivot) {
            ++(rule.isUpper(point) ? upper : lower);
        }
    }
}

// What partitioning by the current pivots would give the sides, without making them.
SSideCounts countSides(SDividerData& d)
{
    const SideRule rule(d.firstPivot, d.secondPivot, d.line);
    SSideCounts counts;
    countSide(*d.firstEnds, rule, d.firstPivot, counts.firstLower, counts.firstUpper);
    countSide(*d.secondEnds, rule, d.secondPivot, counts.secondLower, counts.secondUpper);
    return counts;
}

SSideCounts sizesOfSides(const SDividerData& d)
{
    return SSideCounts{d.firstSides.lower->size(), d.firstSides.upper->size(),
                       d.secondSides.lower->size(), d.secondSides.upper->size()};
}

// Moves the first count entries of from (all of them when it holds fewer) to the end of to.
void moveFront(PointList& from, std::size_t count, PointList& to)
{
    PointList::iterator last = from.begin();
    std::advance(last, std::min(count, from.size()));
    to.splice(to.end(), from, from.begin(), last);
}

// Sorts the candidates by decreasing gain, each gain measured once; stable, so candidates of
// equal gain keep the order of the second ends.
void rankByGain(std::list<SSwapCandidate>& candidates)
{
    typedef std::pair<double, SSwapCandidate> RankedCandidate;
    std::vector<RankedCandidate> ranked;
    ranked.reserve(candidates.size());
    for (const SSwapCandidate& candidate : candidates) {
        ranked.push_back(RankedCandidate(candidate.step->getGain().length, candidate));
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const RankedCandidate& a, const RankedCandidate& b) {
                         return a.first > b.first;
                     });
    std::transform(ranked.begin(), ranked.end(), candidates.begin(),
                   [](const RankedCandidate& entry) { return entry.second; });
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
    tools::sortFarthestFirst(*data_->firstSides.lower, data_->secondPivot);
    tools::sortFarthestFirst(*data_->firstSides.upper, data_->secondPivot);
    tools::sortFarthestFirst(*data_->secondSides.lower, data_->firstPivot);
    tools::sortFarthestFirst(*data_->secondSides.upper, data_->firstPivot);
}

void CDivider::releaseSides()
{
    data_->firstSides.clear();
    data_->secondSides.clear();
    data_->partitionValid = false;
}

void CDivider::partition()
{
    SDividerData& d = *data_;
    d.firstSides.clear();
    d.secondSides.clear();
    const SideRule rule(d.firstPivot, d.secondPivot, d.line);
    split(*d.firstEnds, rule, d.firstPivot, d.firstSides);
    split(*d.secondEnds, rule, d.secondPivot, d.secondSides);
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
    partition();
    SSideCounts counts = sizesOfSides(d);
    bool done = d.firstEnds->size() <= 1 || counts.isBalanced();
    CConnectionPointBase* bestFirst = d.firstPivot;
    std::size_t bestDifference = counts.lowerDifference();
    tools::sortFarthestFirst(*d.firstEnds, d.secondPivot);
    tools::sortFarthestFirst(*d.secondEnds, d.firstPivot);
    // The walk tries each first end as first pivot, the second pivot staying where it is. It
    // only counts the sides; they are made once, for the pivots it ends with.
    bool sidesStale = false;
    PointList::iterator cursor = d.firstEnds->begin();
    if (cursor != d.firstEnds->end() && *cursor == d.firstPivot) {
        ++cursor;
    }
    while (!done && cursor != d.firstEnds->end()) {
        d.firstPivot = *cursor++;
        sidesStale = true;
        counts = countSides(d);
        if (counts.lowerDifference() < bestDifference) {
            bestFirst = d.firstPivot;
            bestDifference = counts.lowerDifference();
        }
        done = counts.isBalanced();
    }
    if (!done && d.firstPivot != bestFirst) {
        d.firstPivot = bestFirst;
        sidesStale = true;
    }
    if (sidesStale) {
        partition();
    }
    if (!done) {
        rebalance();
    }
}

void CDivider::rebalance()
{
    SSidePair& sides = data_->firstSides;
    std::size_t firstLower = sides.lower->size();
    std::size_t secondLower = data_->secondSides.lower->size();
    std::size_t excess = sizesOfSides(*data_).lowerDifference();
    if (firstLower > secondLower) {
        tools::sortFarthestFirst(*sides.lower, data_->secondPivot);
        moveFront(*sides.lower, excess, *sides.upper);
    } else {
        tools::sortFarthestFirst(*sides.upper, data_->secondPivot);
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
    rankByGain(d.candidates);
    d.candidatesValid = true;
}

}  // namespace dividers
}  // namespace dtwst2
