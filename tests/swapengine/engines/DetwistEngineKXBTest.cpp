#include "swapengine/engines/DetwistEngineKXB.h"

#include "swapengine/factories/CKXBFactory.h"
#include "tests/shared/HostModel.h"

#include <gtest/gtest.h>

namespace {

TEST(DetwistEngineKXB, LevelIsBackOutsideTheSearchAfterARun)
{
    hosttest::HostModel host(boost::shared_ptr<dtwst2::factories::IObjectFactory>(
        new dtwst2::factories::CKXBFactory));
    dtwst2::data::IComponent* u = host.addComponent("U", {});
    dtwst2::data::IComponent* j = host.addComponent("J", {});
    host.connect(host.addPoint(u, "A1", 0, 0), host.addPoint(j, "J1", 10, 10));
    host.connect(host.addPoint(u, "A2", 10, 0), host.addPoint(j, "J2", 0, 10));
    boost::shared_ptr<dtwst2::IDetwistEngine> engine = host.createEngine();
    dtwst2::DetwistEngineKXB* kxb = dynamic_cast<dtwst2::DetwistEngineKXB*>(engine.get());
    ASSERT_NE(kxb, nullptr);
    EXPECT_EQ(kxb->getLevel(), -1);

    EXPECT_TRUE(engine->run(hosttest::request("U", {"A1", "A2"})));

    EXPECT_EQ(kxb->getLevel(), -1);
    EXPECT_EQ(host.crossings(), 0u);
}

}  // namespace
