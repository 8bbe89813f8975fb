/*
 * Builds small models for tests through a factory and writes the callbacks it receives as lines of
 * one shared log. A HostModel owns that log and the map of point names, and its checkers, feeder
 * and configurator keep references into it, so they can be used only while the HostModel lives. A
 * test adds components first, then points on their nets, then pairs and connections, and last
 * makes an engine. It can then compare wiring() and the logged calls with what it expects.
 */
#include "tests/shared/HostModel.h"

// The factory hands out connections as the library's own class; its declaration tells the host
// that it is an IConnection, whose virtual operations are all the host calls.
#include "swapengine/model/CConnection.h"

namespace hosttest {

std::string textOf(IStep& step)
{
    std::string text = step.toString();
    // One line feed at most is removed. The empty check comes first because size() - 1 would wrap
    // round on an empty text.
    if (!text.empty() && text[text.size() - 1] == '\n') {
        text.erase(text.size() - 1);
    }
    return text;
}

// The names are kept as a reference to the live map, because a checker is made before its
// component has any points.
RecordingChecker::RecordingChecker(const std::string& component, CallLog& log,
                                   const std::map<const CConnectionPointBase*, std::string>& names)
    : component_(component), log_(log), names_(names)
{
}

bool RecordingChecker::isStepAllowed(boost::shared_ptr<IStep> step)
{
    // With no allows function set, the step is allowed. The answer is logged before onStep runs,
    // so the line is there even when onStep throws.
    bool allowed = !allows || allows(*step);
    log_.push_back(component_ + ": isStepAllowed " + textOf(*step) + (allowed ? " -> yes" : " -> no"));
    if (onStep) {
        onStep("isStepAllowed", step);
    }
    return allowed;
}

void RecordingChecker::notifyStepUndone(boost::shared_ptr<IStep> step)
{
    record("notifyStepUndone", step);
}

void RecordingChecker::notifyStepApplied(boost::shared_ptr<IStep> step)
{
    record("notifyStepApplied", step);
}

bool RecordingChecker::isPointUsable(CConnectionPointBase* point)
{
    // at() throws std::out_of_range for a point that has no entry in the map.
    const std::string& name = names_.at(point);
    bool usable = unusable.count(name) == 0;
    log_.push_back(component_ + ": isPointUsable " + name + (usable ? " -> yes" : " -> no"));
    return usable;
}

// Offers the same map whatever the point is, and by reference, so a later change to partners shows
// in it. This call adds no line to the log.
const std::map<double, std::string>& RecordingChecker::getPartnerCandidates(CConnectionPointBase*)
{
    return partners;
}

void RecordingChecker::spareNotification(int)
{
    log_.push_back(component_ + ": spareNotification");
}

void RecordingChecker::record(const std::string& call, const boost::shared_ptr<IStep>& step)
{
    log_.push_back(component_ + ": " + call + " " + textOf(*step));
    if (onStep) {
        onStep(call, step);
    }
}

bool HostFeeder::isCancelled()
{
    ++polls;
    // With cancelAfterPolls 2, polls 1 and 2 answer no and poll 3 answers yes; with 0 the first
    // poll already answers yes.
    bool cancelled = cancelAfterPolls >= 0 && polls > cancelAfterPolls;
    log_.push_back(cancelled ? "isCancelled -> yes" : "isCancelled -> no");
    return cancelled;
}

bool HostConfigurator::useUnusedPoints()
{
    log_.push_back(unusedPoints ? "useUnusedPoints -> yes" : "useUnusedPoints -> no");
    return unusedPoints;
}

bool HostConfigurator::useCounterpartSteps()
{
    log_.push_back(counterpartSteps ? "useCounterpartSteps -> yes" : "useCounterpartSteps -> no");
    return counterpartSteps;
}

// Members are built in the order of their declaration, where log stands before feeder and
// configurator, so it exists when they bind to it.
HostModel::HostModel(boost::shared_ptr<dtwst2::factories::IObjectFactory> objectFactory)
    : factory(objectFactory),
      model(objectFactory->createDataModel("board")),
      feeder(new HostFeeder(log)),
      configurator(new HostConfigurator(log)),
      notifications(new HostNotifications)
{
}

IComponent* HostModel::addComponent(const std::string& name, const std::vector<std::string>& nets)
{
    boost::shared_ptr<RecordingChecker> checker(new RecordingChecker(name, log, names));
    checkers[name] = checker;
    IComponent* component = factory->createComponent(name, checker);
    for (const std::string& net : nets) {
        // Net indexes are kept per component, since addNetName is asked on each one separately.
        // addPoint and addPair look them up here.
        nets_[component][net] = component->addNetName(net);
    }
    model->addComponent(component);
    return component;
}

CConnectionPointBase* HostModel::addPoint(IComponent* component, const std::string& name, int x,
                                          int y, const std::string& net)
{
    // An empty net name gives index -1. A name that was not passed to addComponent for this
    // component makes at() throw before a point is created.
    int netIndex = net.empty() ? -1 : nets_.at(component).at(net);
    CConnectionPointBase* point =
        factory->createConnectionPoint(name, geometry::Point(x, y), netIndex);
    names[point] = name;
    points.push_back(point);
    component->addConnectionPoint(point);
    return point;
}

CConnectionPointBase* HostModel::addPair(IComponent* component, CConnectionPointBase* first,
                                         CConnectionPointBase* second, const std::string& net)
{
    int netIndex = net.empty() ? -1 : nets_.at(component).at(net);
    CConnectionPointBase* pair = factory->createPairConnectionPoint(first, second, netIndex);
    // Points named A1 and A2 give the pair name A1+A2, so both must have names already.
    names[pair] = names.at(first) + "+" + names.at(second);
    pairs.push_back(pair);
    component->addConnectionPoint(pair);
    return pair;
}

CConnection* HostModel::connect(CConnectionPointBase* first, CConnectionPointBase* second)
{
    CConnection* connection = factory->createConnection(first, second);
    connections.push_back(connection);
    model->addConnection(connection);
    return connection;
}

// Engines made here share the same callbacks, so a second engine continues the log and the poll
// count of the first.
boost::shared_ptr<dtwst2::IDetwistEngine> HostModel::createEngine()
{
    return factory->createEngine(model, notifications, configurator, feeder);
}

// Reads the ends at the time of the call, so results taken before and after a run can be compared
// entry by entry.
std::vector<std::string> HostModel::wiring() const
{
    std::vector<std::string> ends;
    for (const dtwst2::data::IConnection* connection : connections) {
        ends.push_back(nameOf(connection->getFirst()) + "-" + nameOf(connection->getSecond()));
    }
    return ends;
}

// Matches the text anywhere in a line and keeps the order of the log; an empty text returns the
// whole log.
std::vector<std::string> HostModel::callsContaining(const std::string& text) const
{
    std::vector<std::string> calls;
    for (const std::string& call : log) {
        if (call.find(text) != std::string::npos) {
            calls.push_back(call);
        }
    }
    return calls;
}

std::map<std::string, std::vector<dtwst2::SGroupSpec> > request(
    const std::string& component, const std::set<std::string>& names, bool isDiffOnly)
{
    dtwst2::SGroupSpec spec;
    spec.pointNames = names;
    spec.isDiffOnly = isDiffOnly;
    std::map<std::string, std::vector<dtwst2::SGroupSpec> > requests;
    // operator[] creates the component's empty list, so the result has one key holding one group.
    requests[component].push_back(spec);
    return requests;
}

}  // namespace hosttest
