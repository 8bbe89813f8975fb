/*
 * Supplies the flavour-specific hooks for the shared divide-and-swap search, which starts in
 * solveSection and runs in the base class. For each section the search asks firstExchange for a
 * step, passes it to acceptedStep, and commits whatever comes back; if a half then fails, that
 * same step is taken back. The depth counter and the two swapers set at construction are shared by
 * these calls.
 */
#include "swapengine/engines/DetwistEngineFPGA.h"

#include "swapengine/model/CConnectionPointBase.h"
#include "swapengine/swaplogic/CFPGASwaper.h"
#include "swapengine/swaplogic/CFPGAUnusedSwaper.h"

#include <boost/make_shared.hpp>

namespace dtwst2 {

using clientCommunication::StepPtr;

namespace {

const SUnusedPassRules fpgaRules = {
    true,   // dropsUnusablePoints
    false,  // offersTwoNearest
    false,  // sharesPoolWithSwaper
    true,   // announcesBeforeApplying
    false,  // removesWholePairs
    false,  // pollsBeforeEachCandidate
};

}  // namespace

DetwistEngineFPGA::DetwistEngineFPGA(
    boost::shared_ptr<data::IDataModel> dataModel,
    boost::shared_ptr<clientCommunication::INotifications> notifications,
    boost::shared_ptr<clientCommunication::IConfigurator> configurator,
    boost::shared_ptr<clientCommunication::IDetailInfoFeeder> detailInfoFeeder)
    : DetwistEngineBase(dataModel, notifications, configurator, detailInfoFeeder), level(-1)
{
    setSwapers(boost::make_shared<swapLogic::CFPGASwaper>(),
               boost::make_shared<swapLogic::CFPGAUnusedSwaper>());
}

DetwistEngineFPGA::~DetwistEngineFPGA() {}

bool DetwistEngineFPGA::unusedPointPass(std::vector<SSwapGroup>& groups)
{
    return passOverUnusedPoints(groups, fpgaRules);
}

bool DetwistEngineFPGA::solveSection(SSwapInput input)
{
    return searchSection(input);
}

void DetwistEngineFPGA::enterLevel()
{
    // The outermost section moves the depth from -1 to 0 and a half inside it to 1, so each call
    // needs a matching leaveLevel to end at -1 again.
    ++level;
}

void DetwistEngineFPGA::leaveLevel()
{
    --level;
}

// The step list follows the model before the host hears of it: when the host's callback throws,
// the list still holds exactly the exchanges that stay applied.
void DetwistEngineFPGA::commitStep(const StepPtr& step)
{
    step->apply();
    recordStep(step);
    // Validity gates only the announcement: an invalid step is still applied and recorded, so
    // rollbackStep must undo and forget it too.
    if (step->isValid()) {
        step->getSwapChecker()->notifyStepApplied(step);
    }
}

void DetwistEngineFPGA::rollbackStep(const StepPtr& step)
{
    step->undo();
    forgetStep(step);
    if (step->isValid()) {
        step->getSwapChecker()->notifyStepUndone(step);
    }
}

StepPtr DetwistEngineFPGA::firstExchange(data::CConnectionPointBase* firstPivot,
                                         data::CConnectionPointBase* linked)
{
    // The dispatch leaves its result in the swaper, so getStep has to follow it directly.
    linked->acceptDouble(firstPivot, *getSwaper());
    return getSwaper()->getStep();
}

StepPtr DetwistEngineFPGA::acceptedStep(const StepPtr& step)
{
    if (!step->isReal()) {
        return StepPtr();
    }
    if (step->getSwapChecker()->isStepAllowed(step)) {
        return step;
    }
    StepPtr counterpart = step->getCounterpartStep();
    if (configuratorOf().useCounterpartSteps() &&
        counterpart->getSwapChecker()->isStepAllowed(counterpart)) {
        // The caller may thus receive a different step from the one it offered, and must commit
        // and later take back this one.
        return counterpart;
    }
    return StepPtr();
}

void DetwistEngineFPGA::commitExchange(const StepPtr& step)
{
    commitStep(step);
}

void DetwistEngineFPGA::takeBackExchange(const StepPtr& step)
{
    rollbackStep(step);
}

}  // namespace dtwst2
