/*
 * Turns requested point names into groups and tries to improve their connections by exchanging
 * points. run builds the groups and processGroups drives them: optional passes over unused points
 * first, then processGroup for each group, with crossing counts compared at the end. searchSection
 * is a depth-first search on an explicit stack: it commits an exchange for a section, then solves
 * its upper and lower halves, and goes back to the next exchange when a half fails. Cancellation
 * travels as an exception from pollCancel to processGroups.
 */
#include "swapengine/engines/DetwistEngineBase.h"

#include "swapengine/dividers/CDivider.h"
#include "swapengine/engines/CCompareGroupsBySize.h"
#include "swapengine/model/CComponent.h"
#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPointBase.h"
#include "swapengine/swaplogic/CSwaperBase.h"
#include "swapengine/tools/CCompareByFirstConnectionLength.h"
#include "swapengine/tools/CConPointRemover.h"
#include "swapengine/tools/pointListTools.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

namespace dtwst2 {

using clientCommunication::StepPtr;
using data::CConnectionPointBase;
using data::PointList;
using data::PointListPtr;

namespace {

// The unused points of the group's component; a component the library did not make has
// none to offer.
PointListPtr unusedPointsOf(data::IComponent* component)
{
    data::CComponent* own = dynamic_cast<data::CComponent*>(component);
    return own ? own->getUnusedConnectionPoints() : PointListPtr(new PointList);
}

void dropUnusablePoints(PointList& pool, data::IComponent* component)
{
    boost::shared_ptr<clientCommunication::ISwapChecker> checker = component->getSwapChecker();
    pool.remove_if(
        [&checker](CConnectionPointBase* point) { return !checker->isPointUsable(point); });
}

// The whole pool itself, sorted in place nearest to the far end first (ties keep their order).
const PointListPtr& poolByCloseness(const PointListPtr& pool, CConnectionPointBase* farEnd)
{
    tools::sortNearestFirst(*pool, farEnd);
    return pool;
}

}  // namespace

DetwistEngineBase::DetwistEngineBase(
    boost::shared_ptr<data::IDataModel> dataModel,
    boost::shared_ptr<clientCommunication::INotifications> notifications,
    boost::shared_ptr<clientCommunication::IConfigurator> configurator,
    boost::shared_ptr<clientCommunication::IDetailInfoFeeder> detailInfoFeeder)
    : dataModel(dataModel),
      notifications(notifications),
      configurator(configurator),
      detailInfoFeeder(detailInfoFeeder),
      steps(new StepList)
{
}

// The members go in reverse order: the swapers first, the model last.
DetwistEngineBase::~DetwistEngineBase() {}

// Requests are taken in key order. A name that leads to no CComponent, or a selection that is null
// or empty, adds no group, so each group starts with at least one point. If no group remains, the
// result is true.
bool DetwistEngineBase::run(const std::map<std::string, std::vector<SGroupSpec> >& requests)
{
    std::vector<SSwapGroup> groups;
    for (const auto& request : requests) {
        data::CComponent* component =
            dynamic_cast<data::CComponent*>(dataModel->findComponent(request.first));
        if (!component) {
            continue;
        }
        for (const SGroupSpec& spec : request.second) {
            PointListPtr selection = spec.isDiffOnly
                                         ? component->selectPointsAdvance(spec.pointNames)
                                         : component->selectPoints(spec.pointNames);
            if (selection && !selection->empty()) {
                groups.push_back(SSwapGroup(selection, spec.isDiffOnly));
            }
        }
    }
    return processGroups(groups);
}

boost::shared_ptr<StepList> DetwistEngineBase::getSteps()
{
    // The caller shares this list rather than getting a copy, so it also sees later additions,
    // removals and clearing.
    return steps;
}

bool DetwistEngineBase::processGroup(const SSwapGroup& group)
{
    SSwapInput input;
    input.isDiffOnly = group.isDiffOnly;
    // A group marked isDiffOnly is solved on the first connections of its points alone, other
    // groups on all their connections.
    data::ConnectionListPtr connections = group.isDiffOnly
                                              ? tools::getFirstConnections(group.points)
                                              : tools::getAllConnections(group.points);
    input.firstEnds = tools::getDistinctFirstEnds(connections);
    input.secondEnds = tools::getDistinctSecondEnds(connections);
    return solveSection(input);
}

bool DetwistEngineBase::processGroups(std::vector<SSwapGroup>& groups)
{
    if (groups.empty()) {
        return true;
    }
    try {
        data::SModelStatistics before = dataModel->getStatistics();
        if (configurator->useUnusedPoints()) {
            unusedPointPass(groups);
            // The second pass starts from the points the first one left in the groups, so it can
            // improve on those placements.
            unusedPointPass(groups);
        }
        for (const SSwapGroup& group : groups) {
            // The result is not looked at, so a group without a solution does not keep the
            // following ones from being tried.
            processGroup(group);
        }
        data::SModelStatistics after = dataModel->getStatistics();
        // An unchanged count is accepted: 5 crossings before and 5 after give true, 6 after
        // empties the step list and gives false.
        if (after.crossingCount > before.crossingCount) {
            steps->clear();
            return false;
        }
        return true;
    } catch (const std::exception&) {
        // The exception thrown by pollCancel ends here, as does any other std::exception from the
        // passes or the search.
        return false;
    }
}

boost::shared_ptr<swapLogic::CSwaperBase> DetwistEngineBase::getSwaper()
{
    return swaper;
}

boost::shared_ptr<swapLogic::CSwaperBase> DetwistEngineBase::getUnusedSwaper()
{
    return unusedSwaper;
}

// Each divider keeps the main swaper it was built with, so set both swapers before groups are
// processed.
void DetwistEngineBase::setSwapers(boost::shared_ptr<swapLogic::CSwaperBase> mainSwaper,
                                   boost::shared_ptr<swapLogic::CSwaperBase> unusedPointSwaper)
{
    swaper = mainSwaper;
    unusedSwaper = unusedPointSwaper;
}

// Throwing unwinds the whole search or pass at once, without each level having to hand back a
// cancelled state.
void DetwistEngineBase::pollCancel()
{
    if (detailInfoFeeder->isCancelled()) {
        throw std::exception();
    }
}

bool DetwistEngineBase::isAllowed(const StepPtr& step)
{
    // The order matters: the checker is fetched and asked only for a real step.
    return step->isReal() && step->getSwapChecker()->isStepAllowed(step);
}

void DetwistEngineBase::recordStep(const StepPtr& step)
{
    steps->push_back(step);
}

// Looks for the same step object, not an equal one, and walks backwards because the step to forget
// is usually near the end. At most one entry goes; an unknown step leaves the list as it is.
void DetwistEngineBase::forgetStep(const StepPtr& step)
{
    const clientCommunication::IStep* own = step.get();
    for (StepList::iterator entry = steps->end(); entry != steps->begin();) {
        --entry;
        if (entry->get() == own) {
            steps->erase(entry);
            return;
        }
    }
}

// One section of the search under way.
struct DetwistEngineBase::SSearchFrame {
    explicit SSearchFrame(const SSwapInput& section) : input(section), firstPivot(nullptr) {}

    SSwapInput input;
    // Stays null for a section with an empty end list, which is solved without one.
    std::unique_ptr<dividers::CDivider> divider;
    CConnectionPointBase* firstPivot;
    // The exchange last proposed, accepted or not.
    StepPtr step;
    // The accepted step as acceptedStep returned it, kept so that this very step can be taken back
    // if a half fails.
    StepPtr committed;
    SSwapInput upper;
    SSwapInput lower;
    // Tells which half the frame above this one in the stack belongs to.
    bool solvingUpper = false;
};

// The stack replaces recursion: the last frame is the section being worked on, the one before it
// its parent. If both halves of the root are solved at once, the stack goes root, root+upper,
// root, root+lower, root, empty, and the result is true.
bool DetwistEngineBase::searchSection(const SSwapInput& input)
{
    std::vector<std::unique_ptr<SSearchFrame> > frames;
    frames.push_back(std::make_unique<SSearchFrame>(input));
    SectionState state = beginSection(*frames.back());
    for (;;) {
        if (state == SectionState::halvesPending) {
            SSearchFrame& frame = *frames.back();
            frames.push_back(
                std::make_unique<SSearchFrame>(frame.solvingUpper ? frame.upper : frame.lower));
            state = beginSection(*frames.back());
            continue;
        }
        // Pairs with the enterLevel call in beginSection, which each frame that reaches this point
        // has passed.
        leaveLevel();
        frames.pop_back();
        if (frames.empty()) {
            return state == SectionState::solved;
        }
        SSearchFrame& parent = *frames.back();
        if (state != SectionState::solved) {
            // Either half failing discards the parent's exchange. With another one accepted, the
            // parent has new halves and starts again with the upper; with none left, the failure
            // moves up one level.
            state = tryNextExchange(parent);
        } else if (parent.solvingUpper) {
            parent.solvingUpper = false;
            state = SectionState::halvesPending;
        }
        // A solved lower half leaves its parent solved.
    }
}

// Opens a section and brings it to its first accepted exchange. Cancellation is polled before the
// level is entered, so a throw here leaves no level open for this frame. An empty end list on
// either side means there is nothing to exchange, which counts as solved.
DetwistEngineBase::SectionState DetwistEngineBase::beginSection(SSearchFrame& frame)
{
    pollCancel();
    enterLevel();
    if (frame.input.firstEnds->empty() || frame.input.secondEnds->empty()) {
        return SectionState::solved;
    }
    frame.divider.reset(new dividers::CDivider(frame.input, getSwaper()));
    frame.divider->divide();
    frame.firstPivot = frame.divider->getFirstPivot();
    PointListPtr linked =
        frame.divider->getSecondPivot()->getConnectedPoints(frame.firstPivot->getComponent());
    if (linked->empty()) {
        return SectionState::failed;
    }
    // The exchange for the pivots chosen by divide is tried first; the divider's ranked candidates
    // follow only if it is refused or taken back.
    frame.step = firstExchange(frame.firstPivot, linked->front());
    return tryExchanges(frame);
}

// Goes through proposals until one is accepted and committed. The fake step that nextStep returns
// when its candidates run out ends the loop as a failure.
DetwistEngineBase::SectionState DetwistEngineBase::tryExchanges(SSearchFrame& frame)
{
    for (;;) {
        StepPtr accepted = acceptedStep(frame.step);
        if (accepted) {
            commitExchange(accepted);
            frame.committed = accepted;
            takeHalves(frame);
            return SectionState::halvesPending;
        }
        frame.step = frame.divider->nextStep();
        if (!frame.step->isReal()) {
            return SectionState::failed;
        }
    }
}

DetwistEngineBase::SectionState DetwistEngineBase::tryNextExchange(SSearchFrame& frame)
{
    // The old exchange must be undone before nextStep, because the divider may build and measure
    // its candidates during that call.
    takeBackExchange(frame.committed);
    frame.committed.reset();
    frame.step = frame.divider->nextStep();
    return frame.step->isReal() ? tryExchanges(frame) : SectionState::failed;
}

// Must run after the commit and before another nextStep, which moves the second pivot and with it
// the dividing line. The ends of the first pivot's connections are settled by this exchange, so
// they are left out of both halves, and the sections below work on the remaining points only.
void DetwistEngineBase::takeHalves(SSearchFrame& frame)
{
    data::ConnectionListPtr connections = frame.firstPivot->getConnections();
    data::PointListPtr firstEnds = tools::getDistinctFirstEnds(connections);
    data::PointListPtr secondEnds = tools::getDistinctSecondEnds(connections);
    data::PointSetPtr touched(new data::PointSet(firstEnds->begin(), firstEnds->end()));
    touched->insert(secondEnds->begin(), secondEnds->end());
    frame.lower = frame.divider->lowerHalf(touched);
    frame.upper = frame.divider->upperHalf(touched);
    // A deep search would otherwise hold the sides of every level at once.
    frame.divider->releaseSides();
    frame.solvingUpper = true;
}

// Larger groups choose from the unused points first; groups of 2, 3 and 2 points are handled as 3,
// 2, 2, the two equal ones in their earlier order. Each group's points are replaced by where they
// ended up.
bool DetwistEngineBase::passOverUnusedPoints(std::vector<SSwapGroup>& groups,
                                             const SUnusedPassRules& rules)
{
    std::stable_sort(groups.begin(), groups.end(), CCompareGroupsBySize());
    for (SSwapGroup& group : groups) {
        // A group that the first pass left empty has no component to draw from.
        if (!group.points->empty()) {
            group.points = placeGroupPoints(group, rules);
        }
    }
    return true;
}

PointListPtr DetwistEngineBase::placeGroupPoints(SSwapGroup& group, const SUnusedPassRules& rules)
{
    data::IComponent* component = group.points->front()->getComponent();
    PointListPtr pool = unusedPointsOf(component);
    // A separate list in both cases, since placing points removes and appends entries while
    // group.points must stay as it was until the result is returned.
    PointListPtr work = group.isDiffOnly
                            ? tools::getDistinctFirstEnds(tools::getFirstConnections(group.points))
                            : PointListPtr(new PointList(*group.points));
    // Filtering comes before the group's own points join the pool, so the checker is asked about
    // the unused points alone.
    if (rules.dropsUnusablePoints && group.isDiffOnly) {
        dropUnusablePoints(*pool, component);
    }
    work->sort(tools::CCompareByFirstConnectionLength());
    PointListPtr result(new PointList);
    // The group's points go in front, so where poolByCloseness finds equal distances its stable
    // sort offers them before unused points.
    pool->insert(pool->begin(), work->begin(), work->end());
    // Points appended to the work list while it is walked are walked too.
    for (PointList::iterator cursor = work->begin(); cursor != work->end(); ++cursor) {
        pollCancel();
        if (!placePoint(*cursor, group, rules, pool, *work, *result)) {
            result->push_back(*cursor);
        }
    }
    return result;
}

// True means that an entry for this point, or for the candidate that took its place, is already in
// result; false leaves it to the caller to add the point itself.
bool DetwistEngineBase::placePoint(CConnectionPointBase* point, SSwapGroup& group,
                                   const SUnusedPassRules& rules, const PointListPtr& pool,
                                   PointList& work, PointList& result)
{
    data::CConnection* connection = point->getFirstConnection();
    // Without a connection there is no far end to come closer to: the point keeps its place.
    if (!connection) {
        return false;
    }
    CConnectionPointBase* farEnd = connection->getSecond();
    // A net index means something only in its own component's table, so the point is
    // exchanged only within its component; the pool of a group of first ends can hold
    // points of several.
    data::IComponent* component = point->getComponent();
    // The pool itself, when it is not a new list of two: the loop ends as soon as the pool
    // loses an entry.
    const PointListPtr candidates =
        rules.offersTwoNearest ? tools::findTwoNearestOnComponent(pool, farEnd, component)
                               : poolByCloseness(pool, farEnd);
    for (CConnectionPointBase* candidate : *candidates) {
        // A point of another component is passed over: no visit, no step, no checker call.
        if (candidate->getComponent() != component) {
            continue;
        }
        if (rules.pollsBeforeEachCandidate) {
            pollCancel();
        }
        // In a pool sorted by closeness, the candidates still to come are no nearer than the point
        // itself, so it keeps its place. Leaving the pool, it is not offered to points placed
        // later.
        if (candidate == point) {
            result.push_back(point);
            pool->remove(point);
            return true;
        }
        if (exchangeWithCandidate(point, candidate, farEnd, group, rules, pool)) {
            result.push_back(candidate);
            // Still holding a net or connections, the point is placed again later.
            if (!point->isUnused()) {
                // The candidate differs from the point here, so this cannot erase the list node on
                // which the caller's cursor stands. Appending keeps that cursor valid and lets the
                // walk reach the point again.
                work.remove(candidate);
                work.push_back(point);
            }
            return true;
        }
    }
    return false;
}

// Builds the exchange, tests it and applies it. A refusal leaves the pool and the group unchanged;
// true means the pool has lost entries, so the caller must stop walking it.
bool DetwistEngineBase::exchangeWithCandidate(CConnectionPointBase* point,
                                              CConnectionPointBase* candidate,
                                              CConnectionPointBase* farEnd, SSwapGroup& group,
                                              const SUnusedPassRules& rules,
                                              const PointListPtr& pool)
{
    boost::shared_ptr<swapLogic::CSwaperBase> pointSwaper = getUnusedSwaper();
    if (rules.sharesPoolWithSwaper) {
        // Has to come before acceptDouble, during which the swaper builds the step.
        pointSwaper->setAllowedPoints(pool);
    }
    candidate->acceptDouble(point, *pointSwaper);
    StepPtr step = pointSwaper->getStep();
    // Both lengths are taken before the step is applied, while the connection still ends at the
    // old point.
    double currentLength = point->getFirstConnection()->getLength();
    double proposedLength = geometry::distance(candidate->getLocation(), farEnd->getLocation());
    // Only a strict gain counts: with a current length of 10, a candidate 10 away from the far end
    // is refused and one 9 away is taken.
    if (!isAllowed(step) || !(proposedLength < currentLength)) {
        return false;
    }
    if (rules.announcesBeforeApplying) {
        step->getSwapChecker()->notifyStepApplied(step);
        step->apply();
        // Only this branch keeps the step in the group's own list.
        group.steps.push_back(step);
    } else {
        step->apply();
        step->getSwapChecker()->notifyStepApplied(step);
    }
    if (rules.removesWholePairs) {
        tools::CConPointRemover remover(pool);
        // Going through accept lets the kind of point decide what leaves the pool; the other
        // branch removes just the entries equal to this pointer.
        candidate->accept(remover);
    } else {
        pool->remove(candidate);
    }
    return true;
}

}  // namespace dtwst2
