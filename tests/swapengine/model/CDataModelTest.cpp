/*
 * Checks a data model's lookup by name, its statistics, and its ownership of components and
 * connections. The fixture hands one component to the model and hangs new points on it for each
 * connection a test asks for. The ownership tests use subclasses that count their destruction in a
 * counter outside the model's scope, so the count can be read once the model is gone.
 */
#include "swapengine/model/CDataModel.h"

#include "swapengine/model/CComponent.h"
#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPoint.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dtwst2 {
namespace data {
namespace {

using geometry::Point;

class CountedComponent : public CComponent {
public:
    CountedComponent(const std::string& name, int* deletions)
        : CComponent(name, boost::shared_ptr<clientCommunication::ISwapChecker>()),
          deletions_(deletions)
    {
    }
    // Overrides a virtual destructor, so a deletion through a base class pointer is counted too.
    ~CountedComponent() override { ++*deletions_; }

private:
    int* deletions_;
};

class CountedConnection : public CConnection {
public:
    CountedConnection(CConnectionPointBase* first, CConnectionPointBase* second, int* deletions)
        : CConnection(first, second), deletions_(deletions)
    {
    }
    ~CountedConnection() override { ++*deletions_; }

private:
    int* deletions_;
};

// A model of one component whose points are made on demand at given locations.
class DataModelTest : public ::testing::Test {
protected:
    // The model takes over the component, which is why the fixture never deletes it.
    DataModelTest() : model("board"), component(new CComponent("U1", nullptr))
    {
        model.addComponent(component);
    }

    CConnectionPoint* pointAt(const Point& location)
    {
        CConnectionPoint* point = new CConnectionPoint(location);
        component->addConnectionPoint(point);
        return point;
    }

    // Each call makes two new points, so two connections made here never share a point object,
    // even at equal locations.
    CConnection* connect(const Point& from, const Point& to)
    {
        CConnection* connection = new CConnection(pointAt(from), pointAt(to));
        model.addConnection(connection);
        return connection;
    }

    CDataModel model;
    CComponent* component;
};

TEST_F(DataModelTest, FindsComponentsByExactName)
{
    EXPECT_EQ(model.findComponent("U1"), component);
    EXPECT_EQ(model.findComponent("u1"), nullptr);
    EXPECT_EQ(component->getDataModel(), &model);
}

TEST_F(DataModelTest, EmptyAndSingleConnectionModelsHaveNoCrossings)
{
    EXPECT_EQ(model.getStatistics().totalLength, 0.0);
    EXPECT_EQ(model.getStatistics().crossingCount, 0u);
    connect(Point(0, 0), Point(3, 4));
    EXPECT_EQ(model.getStatistics().totalLength, 5.0);
    EXPECT_EQ(model.getStatistics().crossingCount, 0u);
}

TEST_F(DataModelTest, CountsEveryCrossingPairOnce)
{
    // All three segments pass through (1, 1), yet three crossings are expected: pairs are counted,
    // not places. The diagonals measure about 2.83 and are rounded to 3 each before summing, and
    // the upright one measures 4. Whole numbers like these can be compared exactly as doubles.
    connect(Point(0, 0), Point(2, 2));
    connect(Point(0, 2), Point(2, 0));
    connect(Point(1, -1), Point(1, 3));
    const SModelStatistics statistics = model.getStatistics();
    EXPECT_EQ(statistics.crossingCount, 3u);
    EXPECT_EQ(statistics.totalLength, 3.0 + 3.0 + 4.0);
}

TEST(CDataModelOwnership, ADuplicateNameLeavesTheComponentWithTheCaller)
{
    int deletions = 0;
    std::unique_ptr<CountedComponent> refused(new CountedComponent("U1", &deletions));
    {
        CDataModel model("board");
        CountedComponent* first = new CountedComponent("U1", &deletions);
        model.addComponent(first);
        // The name is taken, so the model does not adopt this component, though its data model is
        // set all the same. Lookup keeps answering the first one. A null component is ignored.
        model.addComponent(refused.get());
        model.addComponent(nullptr);
        EXPECT_EQ(model.findComponent("U1"), first);
        EXPECT_EQ(first->getDataModel(), &model);
        EXPECT_EQ(refused->getDataModel(), &model);
    }
    // The model deleted the component it had adopted and left the refused one to the unique_ptr,
    // whose reset brings the count to 2.
    EXPECT_EQ(deletions, 1);
    refused.reset();
    EXPECT_EQ(deletions, 2);
}

TEST(CDataModelOwnership, DeletesEveryComponentAndConnectionOnce)
{
    int deletions = 0;
    {
        CDataModel model("board");
        CountedComponent* u1 = new CountedComponent("U1", &deletions);
        CountedComponent* u2 = new CountedComponent("U2", &deletions);
        model.addComponent(u2);
        model.addComponent(u1);
        CConnectionPoint* a = new CConnectionPoint("A", Point(0, 0), -1);
        CConnectionPoint* b = new CConnectionPoint("B", Point(1, 0), -1);
        u1->addConnectionPoint(a);
        u2->addConnectionPoint(b);
        model.addConnection(new CountedConnection(a, b, &deletions));
        model.addConnection(new CountedConnection(b, a, &deletions));
        model.addConnection(nullptr);
        EXPECT_EQ(model.getStatistics().totalLength, 2.0);
    }
    // Two components and two connections, each deleted once; the null connection adds nothing to
    // the count or to the length.
    EXPECT_EQ(deletions, 4);
}

}  // namespace
}  // namespace data
}  // namespace dtwst2
