// Runs of both flavours with the unused-point pass on generated models whose connections are
// written with their ends in either order, as users write them: a group's connections then
// have their first ends on several components, and still no exchange leaves one.
#include "bench/BenchHost.h"
#include "bench/ModelBuilder.h"
#include "bench/ModelGenerator.h"
#include "bench/SeededRandom.h"
#include "swapengine/interfaces/IObjectFactory.h"
#include "tests/swapengine/engines/stepComponents.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace dtwst2 {
namespace bench {
namespace {

using clientCommunication::IStep;

const std::size_t connectionCount = 30;
const std::uint32_t seedCount = 10;

// Allows all but every refusedEvery-th step it is asked about (none when 0), and keeps the
// text of every step asked, announced or recorded whose points lie on two components.
class ComponentWatcher : public AllowAllChecker {
public:
    explicit ComponentWatcher(int refusedEvery) : refusedEvery_(refusedEvery) {}

    bool isStepAllowed(boost::shared_ptr<IStep> step) override
    {
        watch("asked", *step);
        return refusedEvery_ == 0 || ++asked_ % refusedEvery_ != 0;
    }
    void notifyStepUndone(boost::shared_ptr<IStep> step) override { watch("undone", *step); }
    void notifyStepApplied(boost::shared_ptr<IStep> step) override { watch("applied", *step); }

    void watch(const std::string& what, IStep& step)
    {
        if (testSteps::componentsOf(step).size() != 1) {
            spanning.push_back(what + ": " + step.toString());
        }
    }

    std::vector<std::string> spanning;

private:
    int refusedEvery_;
    int asked_ = 0;
};

// Each connection written with its far end first or last at random.
SGeneratedModel withEndsInRandomOrder(SGeneratedModel model, std::uint32_t seed)
{
    SeededRandom random(seed);
    for (SGeneratedConnection& connection : model.connections) {
        if (random.below(2) == 1) {
            std::swap(connection.first, connection.second);
        }
    }
    return model;
}

// How a generated model is run: by which flavour, whether every group is run as an isDiffOnly
// group, and how often the checkers refuse.
struct SRunCase {
    const char* flavour;
    bool allDiffOnly;
    int refusedEvery;
};

// One run with the unused-point pass and counterpart steps: the steps asked, announced or
// recorded whose points lie on two components.
std::vector<std::string> stepsSpanningComponents(const SGeneratedModel& generated,
                                                 const SRunCase& runCase)
{
    boost::shared_ptr<ComponentWatcher> watcher(new ComponentWatcher(runCase.refusedEvery));
    SBuiltModel built = buildModel(generated, watcher);
    for (auto& groups : built.requests) {
        for (SGroupSpec& group : groups.second) {
            group.isDiffOnly = group.isDiffOnly || runCase.allDiffOnly;
        }
    }
    const boost::shared_ptr<factories::IObjectFactory> factory =
        std::string(runCase.flavour) == "kxb" ? factories::getKXBFactory()
                                              : factories::getStandardFactory();
    boost::shared_ptr<IDetwistEngine> engine = factory->createEngine(
        built.model, boost::shared_ptr<SilentNotifications>(new SilentNotifications),
        boost::shared_ptr<FixedConfigurator>(new FixedConfigurator(true, true)),
        boost::shared_ptr<NeverCancelled>(new NeverCancelled));
    engine->run(built.requests);
    for (const boost::shared_ptr<IStep>& step : *engine->getSteps()) {
        watcher->watch("recorded", *step);
    }
    return watcher->spanning;
}

// After an exchange across components the search can take back exchanges for many minutes on
// models as small as these; here every run must end at once.
TEST(GeneratedModels, NoExchangeOfEitherFlavourSpansTwoComponentsAndEveryRunEndsAtOnce)
{
    // The pass works on first ends only in isDiffOnly groups, so every group is also run as
    // one; a refusing checker brings in counterparts and exchanges taken back.
    const SRunCase runCases[] = {
        {"fpga", false, 0}, {"fpga", true, 0}, {"fpga", true, 3},
        {"kxb", false, 0},  {"kxb", true, 0},  {"kxb", true, 3},
    };
    for (LayoutFamily family : allFamilies()) {
        for (std::uint32_t seed = 1; seed <= seedCount; ++seed) {
            const SGeneratedModel generated =
                withEndsInRandomOrder(generateModel(family, connectionCount, seed), seed);
            for (const SRunCase& runCase : runCases) {
                SCOPED_TRACE(::testing::Message()
                             << generated.name << " " << runCase.flavour
                             << (runCase.allDiffOnly ? " isDiffOnly" : "") << " refusing every "
                             << runCase.refusedEvery);
                EXPECT_EQ(stepsSpanningComponents(generated, runCase), std::vector<std::string>());
            }
        }
    }
}

}  // namespace
}  // namespace bench
}  // namespace dtwst2
