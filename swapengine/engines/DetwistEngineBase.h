#ifndef SWAPENGINE_ENGINES_DETWISTENGINEBASE_H
#define SWAPENGINE_ENGINES_DETWISTENGINEBASE_H

#include "swapengine/engines/SSwapGroup.h"
#include "swapengine/engines/SUnusedPassRules.h"
#include "swapengine/interfaces/IConfigurator.h"
#include "swapengine/interfaces/IDataModel.h"
#include "swapengine/interfaces/IDetailInfoFeeder.h"
#include "swapengine/interfaces/IDetwistEngine.h"
#include "swapengine/interfaces/INotifications.h"
#include "swapengine/model/SSwapInput.h"
#include "swapengine/steps/CStepBase.h"

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>
#include <vector>

namespace dtwst2 {

namespace dividers {
class CDivider;
}
namespace swapLogic {
class CSwaperBase;
}

// What both engine flavours share: the host's objects, the step list, the run that turns a
// request into swap groups and judges the result by the crossing count, and the pieces of
// the two passes that do not depend on the flavour.
class DetwistEngineBase : public IDetwistEngine {
public:
    DetwistEngineBase(boost::shared_ptr<data::IDataModel> dataModel,
                      boost::shared_ptr<clientCommunication::INotifications> notifications,
                      boost::shared_ptr<clientCommunication::IConfigurator> configurator,
                      boost::shared_ptr<clientCommunication::IDetailInfoFeeder> detailInfoFeeder);
    DetwistEngineBase(const DetwistEngineBase&) = delete;
    DetwistEngineBase& operator=(const DetwistEngineBase&) = delete;
    ~DetwistEngineBase() override;

    // Selects a swap group for each requested group that names points, components in name
    // order, and processes them. True unless cancelled or the crossings grew.
    bool run(const std::map<std::string, std::vector<SGroupSpec> >& requests) override;
    // The engine's own list, shared: later runs change what the host sees through it.
    boost::shared_ptr<StepList> getSteps() override;
    // Solves the section of the group's connections: one per point for an isDiffOnly group,
    // all of them otherwise.
    virtual bool processGroup(const SSwapGroup& group);
    // Measures, runs the unused-point pass twice when the host asks for it, solves every group
    // and compares the crossings: more crossings than before empty the whole step list and
    // answer false. A cancel answers false and keeps everything made so far.
    virtual bool processGroups(std::vector<SSwapGroup>& groups);
    virtual bool unusedPointPass(std::vector<SSwapGroup>& groups) = 0;
    virtual bool solveSection(SSwapInput input) = 0;
    virtual boost::shared_ptr<swapLogic::CSwaperBase> getSwaper();
    virtual boost::shared_ptr<swapLogic::CSwaperBase> getUnusedSwaper();

protected:
    void setSwapers(boost::shared_ptr<swapLogic::CSwaperBase> swaper,
                    boost::shared_ptr<swapLogic::CSwaperBase> unusedSwaper);
    clientCommunication::IConfigurator& configuratorOf() const { return *configurator; }

    // Raises the cancellation, a bare standard exception, when the host asks for it.
    void pollCancel();
    // Real and allowed by its own checker; the checker is asked only of a real step.
    static bool isAllowed(const clientCommunication::StepPtr& step);
    void recordStep(const clientCommunication::StepPtr& step);
    // Removes the last entry of the step list that holds the step.
    void forgetStep(const clientCommunication::StepPtr& step);
    // The divide-and-swap search of a section and of every half below it: each section polls
    // for a cancel and goes one level deeper, divides, commits the first exchange the flavour
    // accepts, solves the halves around it, upper first, and takes the exchange back to try
    // the divider's next one when a half fails. A section is solved when either end list is
    // empty. The sections under way stand on a stack of the engine's own, not the thread's,
    // so a layout that peels one point per level cannot overflow the host's stack.
    bool searchSection(const SSwapInput& input);
    // The depth of the search, one level per section under way.
    virtual void enterLevel() = 0;
    virtual void leaveLevel() = 0;
    // The flavour's part in the search: its first exchange of the first pivot with the
    // first point the second pivot is wired to,
    virtual clientCommunication::StepPtr firstExchange(data::CConnectionPointBase* firstPivot,
                                                       data::CConnectionPointBase* linked) = 0;
    // the step it commits for an offered one (null when refused),
    virtual clientCommunication::StepPtr acceptedStep(const clientCommunication::StepPtr& step) = 0;
    // and how it commits and takes back an exchange.
    virtual void commitExchange(const clientCommunication::StepPtr& step) = 0;
    virtual void takeBackExchange(const clientCommunication::StepPtr& step) = 0;
    // The unused-point pass, by the flavour's rules.
    bool passOverUnusedPoints(std::vector<SSwapGroup>& groups, const SUnusedPassRules& rules);

private:
    struct SSearchFrame;
    enum class SectionState { halvesPending, solved, failed };

    // Polls, goes one level deeper and divides the frame's section; then tries its exchanges.
    SectionState beginSection(SSearchFrame& frame);
    // Offers the frame's current step and the divider's next ones until one is committed
    // (its halves are then pending) or none is left.
    SectionState tryExchanges(SSearchFrame& frame);
    // Takes the frame's committed exchange back and goes on with the divider's next one.
    SectionState tryNextExchange(SSearchFrame& frame);
    // Takes both halves around the committed exchange, without the points it touched.
    void takeHalves(SSearchFrame& frame);
    // One group of the unused-point pass: answers the points that hold its connections after.
    data::PointListPtr placeGroupPoints(SSwapGroup& group, const SUnusedPassRules& rules);
    // Offers the point its candidates on its own component one after another; true when the
    // point found its place (itself or a partner it was exchanged with), which then stands in
    // result.
    bool placePoint(data::CConnectionPointBase* point, SSwapGroup& group,
                    const SUnusedPassRules& rules, const data::PointListPtr& pool,
                    data::PointList& work, data::PointList& result);
    // Builds the exchange of point and candidate and makes it when it is real, allowed and
    // brings the connection strictly closer to its far end.
    bool exchangeWithCandidate(data::CConnectionPointBase* point,
                               data::CConnectionPointBase* candidate,
                               data::CConnectionPointBase* farEnd, SSwapGroup& group,
                               const SUnusedPassRules& rules, const data::PointListPtr& pool);

    boost::shared_ptr<data::IDataModel> dataModel;
    boost::shared_ptr<clientCommunication::INotifications> notifications;
    boost::shared_ptr<clientCommunication::IConfigurator> configurator;
    boost::shared_ptr<clientCommunication::IDetailInfoFeeder> detailInfoFeeder;
    boost::shared_ptr<StepList> steps;
    boost::shared_ptr<swapLogic::CSwaperBase> swaper;
    boost::shared_ptr<swapLogic::CSwaperBase> unusedSwaper;
};

}  // namespace dtwst2

#endif
