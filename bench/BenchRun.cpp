/*
 * Turns a generated model and a variant into an engine ready to run. The model is built first,
 * since the engine is created over it, and both are returned together so that run can hand the
 * built requests to the engine.
 */
#include "bench/BenchRun.h"

#include "bench/BenchHost.h"
#include "swapengine/interfaces/IObjectFactory.h"

namespace dtwst2 {
namespace bench {

std::string variantName(const SRunVariant& variant)
{
    return variant.flavour + (variant.useUnusedPoints ? "+unused" : "");
}

SPreparedRun prepareRun(const SGeneratedModel& generated, const SRunVariant& variant)
{
    // Any flavour other than "kxb" gets the standard factory.
    const boost::shared_ptr<factories::IObjectFactory> factory =
        variant.flavour == "kxb" ? factories::getKXBFactory() : factories::getStandardFactory();
    SPreparedRun prepared;
    prepared.built = buildModel(generated, boost::shared_ptr<AllowAllChecker>(new AllowAllChecker));
    prepared.engine = factory->createEngine(
        prepared.built.model, boost::shared_ptr<SilentNotifications>(new SilentNotifications),
        boost::shared_ptr<FixedConfigurator>(new FixedConfigurator(variant.useUnusedPoints, false)),
        boost::shared_ptr<NeverCancelled>(new NeverCancelled));
    return prepared;
}

}  // namespace bench
}  // namespace dtwst2
