#include "swapengine/factories/CKXBFactory.h"

#include "swapengine/engines/DetwistEngineKXB.h"

#include <gtest/gtest.h>

namespace {

using namespace dtwst2;
using namespace dtwst2::factories;

TEST(CKXBFactory, MakesKxbEnginesAlsoForModelsOfTheStandardFactory)
{
    boost::shared_ptr<data::IDataModel> model = getStandardFactory()->createDataModel("m");
    boost::shared_ptr<IObjectFactory> factory = getKXBFactory();
    EXPECT_NE(factory, getKXBFactory());

    boost::shared_ptr<IDetwistEngine> engine = factory->createEngine(model, {}, {}, {});

    EXPECT_NE(dynamic_cast<DetwistEngineKXB*>(engine.get()), nullptr);
    EXPECT_TRUE(engine->run({}));
    EXPECT_TRUE(engine->getSteps()->empty());
    EXPECT_EQ(engine->getSteps(), engine->getSteps());
}

}  // namespace
