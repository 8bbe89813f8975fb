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

}  // namespace

void runModel(const ModelDescription& model, RunReport& report)
{
    const boost::shared_ptr<dtwst2::factories::IObjectFactory> factory = factoryFor(model.flavour);
    // Declared first, it outlives the checkers that tell it of the exchanges.
    PairNets pairNets(model);
    const BuiltModel built = buildModel(model, *factory, report, pairNets);
    pairNets.follow(built);
    const boost::shared_ptr<RunInProgress> run(new RunInProgress);
    const boost::shared_ptr<dtwst2::IDetwistEngine> engine = factory->createEngine(
        built.model, boost::shared_ptr<HostNotifications>(new HostNotifications),
        boost::shared_ptr<HostConfigurator>(new HostConfigurator(run, report)),
        boost::shared_ptr<HostDetailInfoFeeder>(new HostDetailInfoFeeder(run, report)));

    report.modelBuilt(model, built, built.model->getStatistics(),
                      readState(model, built, pairNets));
    for (std::size_t index = 0; index < model.runs.size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        run->start(model.runs[index].options);
        report.runStarted(number);
        const bool result = engine->run(model.runs[index].requests);
        report.runFinished(number, result, built.model->getStatistics(),
                           readState(model, built, pairNets), readSteps(*engine->getSteps()));
    }
}

}  // namespace detwist
