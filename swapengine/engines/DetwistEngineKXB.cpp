/*
 * Plugs a second set of exchange rules into the search and unused-point pass of the base class.
 * Both entry points merely forward to the base, which calls back here to build, accept, commit and
 * take back each exchange. Commit and take-back mirror each other, so the model and the step list
 * stay in agreement as the search backtracks.
 */
#include "swapengine/engines/DetwistEngineKXB.h"

#include "swapengine/model/CConnectionPointBase.h"
#include "swapengine/swaplogic/CKXBSwaper.h"
#include "swapengine/swaplogic/CKXBUnusedSwaper.h"

#include <boost/make_shared.hpp>

namespace dtwst2 {

using clientCommunication::StepPtr;

namespace {

// The values are matched to the fields by position, and as all are bool, a swapped pair would
// compile unnoticed; keep the order of SUnusedPassRules.
const SUnusedPassRules kxbRules = {
    false,  // dropsUnusablePoints
    true,   // offersTwoNearest
    true,   // sharesPoolWithSwaper
    false,  // announcesBeforeApplying
    true,   // removesWholePairs
    true,   // pollsBeforeEachCandidate
};

}  // namespace

DetwistEngineKXB::DetwistEngineKXB(
    boost::shared_ptr<data::IDataModel> dataModel,
    boost::shared_ptr<clientCommunication::INotifications> notifications,
    boost::shared_ptr<clientCommunication::IConfigurator> configurator,
    boost::shared_ptr<clientCommunication::IDetailInfoFeeder> detailInfoFeeder)
    : DetwistEngineBase(dataModel, notifications, configurator, detailInfoFeeder), level(-1)
{
    setSwapers(boost::make_shared<swapLogic::CKXBSwaper>(),
               boost::make_shared<swapLogic::CKXBUnusedSwaper>());
}

DetwistEngineKXB::~DetwistEngineKXB() {}

bool DetwistEngineKXB::unusedPointPass(std::vector<SSwapGroup>& groups)
{
    return passOverUnusedPoints(groups, kxbRules);
}

bool DetwistEngineKXB::solveSection(SSwapInput input)
{
    return searchSection(input);
}

void DetwistEngineKXB::enterLevel()
{
    ++level;
}

void DetwistEngineKXB::leaveLevel()
{
    --level;
}

StepPtr DetwistEngineKXB::firstExchange(data::CConnectionPointBase* firstPivot,
                                        data::CConnectionPointBase* linked)
{
    // The receiver and argument order decides which point comes first in the step, and the swaper
    // holds the result until getStep fetches it.
    firstPivot->acceptDouble(linked, *getSwaper());
    return getSwaper()->getStep();
}

StepPtr DetwistEngineKXB::acceptedStep(const StepPtr& step)
{
    // A null answer sends the search on to the divider's next exchange.
    return isAllowed(step) ? step : StepPtr();
}

// The step list follows the model before the host hears of it: when the host's callback throws,
// the list still holds exactly the exchanges that stay applied.
void DetwistEngineKXB::commitExchange(const StepPtr& step)
{
    step->apply();
    recordStep(step);
    step->getSwapChecker()->notifyStepApplied(step);
}

void DetwistEngineKXB::takeBackExchange(const StepPtr& step)
{
    step->undo();
    forgetStep(step);
    step->getSwapChecker()->notifyStepUndone(step);
}

}  // namespace dtwst2
