// Runs of both flavours on random models: whatever the engine does, the model stays a model.
#include "swapengine/factories/CDefaultFactory.h"
#include "swapengine/factories/CKXBFactory.h"
#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"
#include "swapengine/steps/CStepBase.h"
#include "tests/shared/HostModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using dtwst2::data::CConnectionPoint;
using dtwst2::data::CPairConnectionPoint;
using hosttest::CConnection;
using hosttest::CConnectionPointBase;
using hosttest::HostModel;

const int modelCount = 300;

// Where the points of a random model lie.
enum class Coordinates {
    small,       // in [0, 100)
    wholeRange,  // anywhere in the signed 32-bit range, near its ends and in far clusters
};

class RandomModel {
public:
    RandomModel(unsigned seed, Coordinates coordinates)
        : random(seed),
          coordinates(coordinates),
          host(seed % 2 ? boost::shared_ptr<dtwst2::factories::IObjectFactory>(
                              new dtwst2::factories::CKXBFactory)
                        : boost::shared_ptr<dtwst2::factories::IObjectFactory>(
                              new dtwst2::factories::CDefaultFactory))
    {
        dtwst2::data::IComponent* u = host.addComponent("U", {"n0", "n1", "n2", "n3", "n4"});
        dtwst2::data::IComponent* j = host.addComponent("J", {"far"});
        std::vector<CConnectionPointBase*> near = addPoints(u, "U", 2 + below(12), 5);
        std::vector<CConnectionPointBase*> far = addPoints(j, "J", 2 + below(12), 1);
        for (std::size_t first = 0; first + 1 < near.size(); first += 2 + below(3)) {
            if (chance(40)) {
                host.addPair(u, near[first], near[first + 1], "n" + std::to_string(below(5)));
            }
        }
        for (CConnectionPointBase* point : near) {
            if (chance(75)) {
                CConnectionPointBase* other = chance(10) ? pick(near) : pick(far);
                chance(15) ? host.connect(other, point) : host.connect(point, other);
            }
        }
        host.checker("U").allows = [](dtwst2::clientCommunication::IStep& step) {
            return std::hash<std::string>()(hosttest::textOf(step)) % 4 != 0;
        };
        for (int entry = 0; entry < 3; ++entry) {
            host.checker("U").partners[0.5 * below(10)] = host.nameOf(pick(near));
        }
        host.checker("U").unusable = {host.nameOf(pick(near))};
        names = pointNames(near);
    }

    // A request of one or two groups of random names, with random options.
    std::map<std::string, std::vector<dtwst2::SGroupSpec> > nextRequest()
    {
        host.configurator->unusedPoints = chance(50);
        host.configurator->counterpartSteps = chance(50);
        std::map<std::string, std::vector<dtwst2::SGroupSpec> > requests;
        for (int group = 1 + below(2); group > 0; --group) {
            dtwst2::SGroupSpec spec;
            for (const std::string& name : names) {
                if (chance(60)) {
                    spec.pointNames.insert(name);
                }
            }
            spec.isDiffOnly = chance(40);
            requests["U"].push_back(spec);
        }
        return requests;
    }

    std::mt19937 random;
    Coordinates coordinates;
    HostModel host;
    std::vector<std::string> names;

private:
    std::vector<CConnectionPointBase*> addPoints(dtwst2::data::IComponent* component,
                                                 const std::string& prefix, unsigned count,
                                                 unsigned nets)
    {
        std::vector<CConnectionPointBase*> made;
        for (unsigned index = 0; index < count; ++index) {
            std::string net = chance(30) ? "" : nets == 1 ? "far" : "n" + std::to_string(below(nets));
            made.push_back(host.addPoint(component, prefix + std::to_string(index), coordinate(),
                                         coordinate(), net));
        }
        return made;
    }

    std::vector<std::string> pointNames(const std::vector<CConnectionPointBase*>& points) const
    {
        std::vector<std::string> result;
        for (const CConnectionPointBase* point : points) {
            result.push_back(host.nameOf(point));
        }
        return result;
    }

    int coordinate()
    {
        if (coordinates == Coordinates::small) {
            return static_cast<int>(below(100));
        }
        // Far clusters add up past the 32-bit range; the ends make every distance saturate.
        switch (below(3)) {
        case 0:
            return static_cast<int>(random());
        case 1:
            return chance(50) ? INT_MIN + static_cast<int>(below(3))
                              : INT_MAX - static_cast<int>(below(3));
        default:
            return (chance(50) ? 2000000000 : -2000000000) + static_cast<int>(below(1000));
        }
    }

    unsigned below(unsigned bound) { return random() % bound; }
    bool chance(unsigned percent) { return below(100) < percent; }
    CConnectionPointBase* pick(const std::vector<CConnectionPointBase*>& points)
    {
        return points[below(static_cast<unsigned>(points.size()))];
    }
};

std::vector<int> simpleNets(const HostModel& host)
{
    std::vector<int> nets;
    for (CConnectionPointBase* point : host.points) {
        nets.push_back(static_cast<CConnectionPoint*>(point)->getData().netIndex);
    }
    std::sort(nets.begin(), nets.end());
    return nets;
}

std::vector<int> pairNets(const HostModel& host)
{
    std::vector<int> nets;
    for (CConnectionPointBase* pair : host.pairs) {
        nets.push_back(static_cast<CPairConnectionPoint*>(pair)->getNetIndex());
    }
    std::sort(nets.begin(), nets.end());
    return nets;
}

void expectPairsConsistent(const HostModel& host)
{
    for (CConnectionPointBase* point : host.pairs) {
        CPairConnectionPoint* pair = static_cast<CPairConnectionPoint*>(point);
        EXPECT_NE(pair->getFirst(), pair->getSecond());
        EXPECT_EQ(pair->getFirst()->getPair(), pair);
        EXPECT_EQ(pair->getSecond()->getPair(), pair);
    }
    for (CConnectionPointBase* point : host.points) {
        CPairConnectionPoint* pair = point->getPair();
        if (pair) {
            EXPECT_TRUE(pair->getFirst() == point || pair->getSecond() == point);
        }
    }
}

void expectConnectionsListedByTheirEnds(const HostModel& host)
{
    std::map<const CConnection*, int> listings;
    for (CConnectionPointBase* point : host.points) {
        dtwst2::data::ConnectionListPtr connections = point->getConnections();
        for (const CConnection* connection : *connections) {
            ++listings[connection];
            EXPECT_TRUE(connection->getFirst() == point || connection->getSecond() == point);
        }
    }
    for (const CConnection* connection : host.connections) {
        EXPECT_EQ(listings[connection], 2);
    }
}

void expectOnlyAppliedRealSteps(dtwst2::IDetwistEngine& engine)
{
    boost::shared_ptr<dtwst2::StepList> steps = engine.getSteps();
    for (const boost::shared_ptr<dtwst2::clientCommunication::IStep>& step : *steps) {
        EXPECT_TRUE(static_cast<dtwst2::clientCommunication::CStepBase&>(*step).isReal());
        std::string text = step->toString();
        EXPECT_NE(text.find("Processed "), std::string::npos) << text;
        EXPECT_EQ(text.find("UN_PROCESSED"), std::string::npos) << text;
    }
}

void expectRandomModelsStayConsistentThroughRuns(Coordinates coordinates)
{
    for (unsigned seed = 1; seed <= modelCount; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomModel random(seed, coordinates);
        HostModel& host = random.host;
        const std::vector<int> nets = simpleNets(host);
        const std::vector<int> pairNetIndices = pairNets(host);
        boost::shared_ptr<dtwst2::IDetwistEngine> engine = host.createEngine();
        for (int run = 0; run < 2; ++run) {
            std::uint64_t before = host.crossings();

            bool result = engine->run(random.nextRequest());

            EXPECT_EQ(simpleNets(host), nets);
            EXPECT_EQ(pairNets(host), pairNetIndices);
            expectPairsConsistent(host);
            expectConnectionsListedByTheirEnds(host);
            expectOnlyAppliedRealSteps(*engine);
            if (result) {
                EXPECT_LE(host.crossings(), before);
            }
        }
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

TEST(RunInvariants, RandomModelsStayConsistentThroughRuns)
{
    expectRandomModelsStayConsistentThroughRuns(Coordinates::small);
}

TEST(RunInvariants, RandomModelsOverTheWholeCoordinateRangeStayConsistentThroughRuns)
{
    expectRandomModelsStayConsistentThroughRuns(Coordinates::wholeRange);
}

}  // namespace
