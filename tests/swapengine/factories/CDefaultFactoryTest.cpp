#include "swapengine/factories/CDefaultFactory.h"

#include "swapengine/engines/DetwistEngineFPGA.h"
#include "swapengine/model/CComponent.h"
#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"

#include <gtest/gtest.h>

namespace {

using namespace dtwst2;
using namespace dtwst2::factories;

TEST(CDefaultFactory, EveryCallMakesANewFactoryOfFpgaEngines)
{
    boost::shared_ptr<IObjectFactory> first = getStandardFactory();
    boost::shared_ptr<IObjectFactory> second = getStandardFactory();
    EXPECT_NE(first, second);
    for (const boost::shared_ptr<IObjectFactory>& factory : {first, second}) {
        boost::shared_ptr<IDetwistEngine> engine =
            factory->createEngine(factory->createDataModel("m"), {}, {}, {});
        EXPECT_NE(dynamic_cast<DetwistEngineFPGA*>(engine.get()), nullptr);
    }
}

TEST(CDefaultFactory, UnnamedPointHasNoNameNoNetAndAGeneratedKey)
{
    boost::shared_ptr<IObjectFactory> factory = getStandardFactory();
    data::IComponent* component = factory->createComponent("U", {});
    data::CConnectionPointBase* point = factory->createUnnamedConnectionPoint({3, 4});
    component->addConnectionPoint(point);

    data::CConnectionPoint* simple = dynamic_cast<data::CConnectionPoint*>(point);
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(simple->getName(), "");
    EXPECT_EQ(simple->getData().netIndex, -1);
    EXPECT_EQ(simple->getLocation(), geometry::Point(3, 4));
    EXPECT_EQ(static_cast<data::CComponent*>(component)->findConnectionPoint("!Z0"), point);
    delete component;
}

TEST(CDefaultFactory, PointsAndPairsKeepWhatTheyWereMadeWith)
{
    boost::shared_ptr<IObjectFactory> factory = getStandardFactory();
    data::CConnectionPointBase* first = factory->createConnectionPoint("A1", {1, 2}, 3);
    data::CConnectionPointBase* second = factory->createConnectionPoint("A2", {5, 2}, -1);
    data::CConnectionPointBase* pair = factory->createPairConnectionPoint(first, second, 7);

    EXPECT_EQ(static_cast<data::CConnectionPoint*>(first)->getData().netIndex, 3);
    EXPECT_EQ(first->getName(), "A1");
    EXPECT_EQ(static_cast<data::CPairConnectionPoint*>(pair)->getNetIndex(), 7);
    EXPECT_EQ(pair->getLocation(), geometry::Point(3, 2));
    // The members hear of their pair only when it is filed.
    EXPECT_EQ(first->getPair(), nullptr);
    delete pair;
    delete second;
    delete first;
}

TEST(CDefaultFactory, ConnectionIsListedByItsEndsBeforeItIsAdded)
{
    boost::shared_ptr<IObjectFactory> factory = getStandardFactory();
    boost::shared_ptr<data::IDataModel> model = factory->createDataModel("m");
    data::CConnectionPointBase* a = factory->createConnectionPoint("A", {0, 0}, -1);
    data::CConnectionPointBase* b = factory->createConnectionPoint("B", {2, 2}, -1);
    data::CConnectionPointBase* c = factory->createConnectionPoint("C", {0, 2}, -1);
    data::CConnectionPointBase* d = factory->createConnectionPoint("D", {2, 0}, -1);
    data::CConnection* kept = factory->createConnection(a, b);
    data::CConnection* loose = factory->createConnection(c, d);
    model->addConnection(kept);

    EXPECT_EQ(a->getFirstConnection(), kept);
    EXPECT_EQ(d->getFirstConnection(), loose);
    EXPECT_EQ(model->getStatistics().crossingCount, 0u);
    EXPECT_EQ(model->getStatistics().totalLength, 3.0);
    delete loose;
    for (data::CConnectionPointBase* point : {a, b, c, d}) {
        delete point;
    }
}

}  // namespace
