/*
 * Carries a model description through the engine and sorts how each run ended. The description
 * becomes one built model, and one engine works on it for the whole list of runs, so a run starts
 * from the state the previous one left. The report receives the state and statistics once before
 * the first run and again after each run.
 */
#include "host/ModelRunner.h"

#include "host/HostConfigurator.h"
#include "host/HostDetailInfoFeeder.h"
#include "host/HostNotifications.h"
#include "host/ModelBuilder.h"
#include "host/RunInProgress.h"
#include "swapengine/interfaces/IObjectFactory.h"

namespace detwist {

namespace {

boost::shared_ptr<dtwst2::factories::IObjectFactory> factoryFor(Flavour flavour)
{
    return flavour == Flavour::kxb ? dtwst2::factories::getKXBFactory()
                                   : dtwst2::factories::getStandardFactory();
}

// The engine's false has three causes; only a cancel request and grown crossings are its own
// design, and grown crossings leave the step list empty.
RunOutcome outcomeOf(bool result, const RunInProgress& run,
                     const dtwst2::data::SModelStatistics& before,
                     const dtwst2::data::SModelStatistics& after, const dtwst2::StepList& steps)
{
    if (result) {
        return RunOutcome::finished;
    }
    // Tested before the crossings, so a cancelled run counts as cancelled even if its crossings
    // also grew.
    if (run.isCancelled()) {
        return RunOutcome::cancelled;
    }
    // Crossings going from 4 to 6 with no steps listed give crossingsGrew; the same growth with
    // steps still listed is a failure.
    if (after.crossingCount > before.crossingCount && steps.empty()) {
        return RunOutcome::crossingsGrew;
    }
    return RunOutcome::failed;
}

}  // namespace

std::vector<int> runModel(const ModelDescription& model, RunReport& report)
{
    const boost::shared_ptr<dtwst2::factories::IObjectFactory> factory = factoryFor(model.flavour);
    const BuiltModel built = buildModel(model, *factory, report);
    // Shared with the configurator and the feeder, so the options passed to start() must be in
    // place before engine->run().
    const boost::shared_ptr<RunInProgress> run(new RunInProgress);
    const boost::shared_ptr<dtwst2::IDetwistEngine> engine = factory->createEngine(
        built.model, boost::shared_ptr<HostNotifications>(new HostNotifications),
        boost::shared_ptr<HostConfigurator>(new HostConfigurator(run, report)),
        boost::shared_ptr<HostDetailInfoFeeder>(new HostDetailInfoFeeder(run, report)));

    dtwst2::data::SModelStatistics statistics = built.model->getStatistics();
    report.modelBuilt(model, built, statistics, readState(model, built));
    std::vector<int> failedRuns;
    for (std::size_t index = 0; index < model.runs.size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        run->start(model.runs[index].options);
        report.runStarted(number);
        const bool result = engine->run(model.runs[index].requests);
        // The previous reading serves as this run's baseline; it must be saved before statistics
        // is overwritten.
        const dtwst2::data::SModelStatistics before = statistics;
        statistics = built.model->getStatistics();
        const RunOutcome outcome =
            outcomeOf(result, *run, before, statistics, *engine->getSteps());
        // Cancelled runs and runs whose crossings grew are reported but not returned as failed.
        if (outcome == RunOutcome::failed) {
            failedRuns.push_back(number);
        }
        report.runFinished(number, outcome, statistics, readState(model, built),
                           readSteps(*engine->getSteps()));
    }
    return failedRuns;
}

}  // namespace detwist
