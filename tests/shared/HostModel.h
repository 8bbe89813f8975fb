#ifndef TESTS_SHARED_HOSTMODEL_H
#define TESTS_SHARED_HOSTMODEL_H

// A small host for tests: it builds models through a factory and the exported interfaces
// only, and records every call the engine makes to its callbacks, one line per call.
#include "swapengine/interfaces/IObjectFactory.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace hosttest {

using dtwst2::clientCommunication::IStep;
using dtwst2::data::CConnection;
using dtwst2::data::CConnectionPointBase;
using dtwst2::data::IComponent;

typedef std::vector<std::string> CallLog;

// A step's text without its closing line feed.
std::string textOf(IStep& step);

class RecordingChecker : public dtwst2::clientCommunication::ISwapChecker {
public:
    RecordingChecker(const std::string& component, CallLog& log,
                     const std::map<const CConnectionPointBase*, std::string>& names);

    bool isStepAllowed(boost::shared_ptr<IStep> step) override;
    void notifyStepUndone(boost::shared_ptr<IStep> step) override;
    void notifyStepApplied(boost::shared_ptr<IStep> step) override;
    bool isPointUsable(CConnectionPointBase* point) override;
    const std::map<double, std::string>& getPartnerCandidates(CConnectionPointBase* point) override;
    void spareNotification(int argument) override;

    // Decides isStepAllowed; allows everything unless set.
    std::function<bool(IStep&)> allows;
    // Names of points that isPointUsable refuses.
    std::set<std::string> unusable;
    // The partner candidates offered for every point.
    std::map<double, std::string> partners;
    // Called with the name of each call about a step and the step, once the call is recorded;
    // it may throw.
    std::function<void(const std::string&, const boost::shared_ptr<IStep>&)> onStep;

private:
    void record(const std::string& call, const boost::shared_ptr<IStep>& step);

    std::string component_;
    CallLog& log_;
    const std::map<const CConnectionPointBase*, std::string>& names_;
};

class HostFeeder : public dtwst2::clientCommunication::IDetailInfoFeeder {
public:
    explicit HostFeeder(CallLog& log) : log_(log) {}
    // Yes from poll number cancelAfterPolls + 1 on; never while it is negative.
    bool isCancelled() override;

    int cancelAfterPolls = -1;
    int polls = 0;

private:
    CallLog& log_;
};

class HostConfigurator : public dtwst2::clientCommunication::IConfigurator {
public:
    explicit HostConfigurator(CallLog& log) : log_(log) {}
    bool useUnusedPoints() override;
    bool useCounterpartSteps() override;

    bool unusedPoints = false;
    bool counterpartSteps = false;

private:
    CallLog& log_;
};

class HostNotifications : public dtwst2::clientCommunication::INotifications {};

// One model, its host callbacks and the names the host gave its points.
class HostModel {
public:
    explicit HostModel(boost::shared_ptr<dtwst2::factories::IObjectFactory> factory);

    // A component with its own recording checker and these nets, added to the model at once.
    IComponent* addComponent(const std::string& name, const std::vector<std::string>& nets);
    // A named point on the net of that name ("" for none), filed at once.
    CConnectionPointBase* addPoint(IComponent* component, const std::string& name, int x, int y,
                                   const std::string& net = "");
    CConnectionPointBase* addPair(IComponent* component, CConnectionPointBase* first,
                                  CConnectionPointBase* second, const std::string& net = "");
    CConnection* connect(CConnectionPointBase* first, CConnectionPointBase* second);
    // An engine of the factory's flavour over this model and the host's callbacks.
    boost::shared_ptr<dtwst2::IDetwistEngine> createEngine();

    RecordingChecker& checker(const std::string& component) { return *checkers.at(component); }
    const std::string& nameOf(const CConnectionPointBase* point) const { return names.at(point); }
    // "first-second" for each connection in the order made, by the host's names of the ends.
    std::vector<std::string> wiring() const;
    std::uint64_t crossings() const { return model->getStatistics().crossingCount; }
    // The calls to the host's objects, checker calls prefixed with their component's name.
    std::vector<std::string> callsContaining(const std::string& text) const;

    boost::shared_ptr<dtwst2::factories::IObjectFactory> factory;
    boost::shared_ptr<dtwst2::data::IDataModel> model;
    CallLog log;
    boost::shared_ptr<HostFeeder> feeder;
    boost::shared_ptr<HostConfigurator> configurator;
    boost::shared_ptr<HostNotifications> notifications;
    std::map<std::string, boost::shared_ptr<RecordingChecker> > checkers;
    std::map<const CConnectionPointBase*, std::string> names;
    std::vector<CConnectionPointBase*> points;
    std::vector<CConnectionPointBase*> pairs;
    std::vector<CConnection*> connections;

private:
    std::map<const IComponent*, std::map<std::string, int> > nets_;
};

// One group of the named points of one component.
std::map<std::string, std::vector<dtwst2::SGroupSpec> > request(
    const std::string& component, const std::set<std::string>& names, bool isDiffOnly = false);

}  // namespace hosttest

#endif
