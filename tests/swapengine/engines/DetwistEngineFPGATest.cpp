#include "swapengine/engines/DetwistEngineFPGA.h"

#include "swapengine/factories/CDefaultFactory.h"
#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/steps/CSimpleSwapStep.h"
#include "tests/shared/HostModel.h"

#include <gtest/gtest.h>

namespace {

using dtwst2::DetwistEngineFPGA;
using dtwst2::clientCommunication::CSimpleSwapStep;
using dtwst2::clientCommunication::StepPtr;

class DetwistEngineFPGATest : public ::testing::Test {
protected:
    DetwistEngineFPGATest()
        : host(boost::shared_ptr<dtwst2::factories::IObjectFactory>(
              new dtwst2::factories::CDefaultFactory)),
          u(host.addComponent("U", {"n1", "n2"})),
          j(host.addComponent("J", {})),
          a1(host.addPoint(u, "A1", 0, 0, "n1")),
          a2(host.addPoint(u, "A2", 10, 0, "n2"))
    {
        host.connect(a1, host.addPoint(j, "J2", 10, 10));
        host.connect(a2, host.addPoint(j, "J1", 0, 10));
        engine = host.createEngine();
        fpga = dynamic_cast<DetwistEngineFPGA*>(engine.get());
    }

    StepPtr step(hosttest::CConnectionPointBase* first, hosttest::CConnectionPointBase* second)
    {
        return StepPtr(new CSimpleSwapStep(static_cast<dtwst2::data::CConnectionPoint*>(first),
                                           static_cast<dtwst2::data::CConnectionPoint*>(second)));
    }

    hosttest::HostModel host;
    dtwst2::data::IComponent* u;
    dtwst2::data::IComponent* j;
    hosttest::CConnectionPointBase* a1;
    hosttest::CConnectionPointBase* a2;
    boost::shared_ptr<dtwst2::IDetwistEngine> engine;
    DetwistEngineFPGA* fpga;
};

TEST_F(DetwistEngineFPGATest, LevelIsBackOutsideTheSearchAfterARun)
{
    ASSERT_NE(fpga, nullptr);
    EXPECT_EQ(fpga->getLevel(), -1);
    EXPECT_TRUE(engine->run(hosttest::request("U", {"A1", "A2"})));
    EXPECT_EQ(fpga->getLevel(), -1);
}

TEST_F(DetwistEngineFPGATest, CommitRecordsEveryStepAndAnnouncesOnlyValidOnes)
{
    StepPtr exchange = step(a1, a2);
    StepPtr still = step(a1, a1);

    fpga->commitStep(exchange);
    fpga->commitStep(still);

    EXPECT_EQ(host.wiring(), (hosttest::CallLog{"A2-J2", "A1-J1"}));
    EXPECT_EQ(engine->getSteps()->size(), 2u);
    EXPECT_EQ(host.callsContaining("notifyStepApplied").size(), 1u);
}

TEST_F(DetwistEngineFPGATest, RollbackRemovesTheLastEntryOfTheStep)
{
    StepPtr exchange = step(a1, a2);
    StepPtr still = step(a1, a1);
    fpga->commitStep(exchange);
    fpga->commitStep(still);
    fpga->commitStep(exchange);

    fpga->rollbackStep(exchange);

    dtwst2::StepList expected{exchange, still};
    EXPECT_EQ(*engine->getSteps(), expected);
    EXPECT_EQ(host.wiring(), (hosttest::CallLog{"A1-J2", "A2-J1"}));
    EXPECT_EQ(host.callsContaining("notifyStepUndone").size(), 1u);
    fpga->rollbackStep(still);
    EXPECT_EQ(host.callsContaining("notifyStepUndone").size(), 1u);
}

}  // namespace
