// Runs of both engine flavours on small hand-made models, driven as a host drives them:
// through the shared library, the two factories and the exported interfaces only.
#include "tests/shared/HostModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using hosttest::HostModel;
using hosttest::request;
using hosttest::textOf;
using dtwst2::factories::getKXBFactory;
using dtwst2::factories::getStandardFactory;
typedef std::vector<std::string> Texts;

Texts stepTexts(dtwst2::IDetwistEngine& engine)
{
    Texts texts;
    boost::shared_ptr<dtwst2::StepList> steps = engine.getSteps();
    for (const boost::shared_ptr<dtwst2::clientCommunication::IStep>& step : *steps) {
        texts.push_back(textOf(*step));
    }
    return texts;
}

// U.A1 (0, 0) is wired to J.J2 (10, 10) and U.A2 (10, 0) to J.J1 (0, 10): one crossing.
struct CrossedModel : HostModel {
    explicit CrossedModel(boost::shared_ptr<dtwst2::factories::IObjectFactory> factory)
        : HostModel(factory)
    {
        u = addComponent("U", {"n1", "n2"});
        j = addComponent("J", {});
        a1 = addPoint(u, "A1", 0, 0, "n1");
        a2 = addPoint(u, "A2", 10, 0, "n2");
        j1 = addPoint(j, "J1", 0, 10);
        j2 = addPoint(j, "J2", 10, 10);
        connect(a1, j2);
        connect(a2, j1);
    }

    dtwst2::data::IComponent* u;
    dtwst2::data::IComponent* j;
    hosttest::CConnectionPointBase *a1, *a2, *j1, *j2;
};

TEST(EngineRun, BothFlavoursUncrossTwoConnectionsAndShowTheirDifferences)
{
    struct Row {
        const char* flavour;
        boost::shared_ptr<dtwst2::factories::IObjectFactory> factory;
        Texts steps;
        Texts applied;
    };
    const Row rows[] = {
        {"FPGA", getStandardFactory(),
         {"CSimpleSwapStep: Processed S1: n1 A2 S2: n2 A1",
          "CSimpleSwapStep: Processed S1: n2 A1 S2: n2 A1"},
         {"U: notifyStepApplied CSimpleSwapStep: Processed S1: n1 A2 S2: n2 A1"}},
        {"KXB", getKXBFactory(),
         {"CSimpleSwapStep: Processed S1: n2 A1 S2: n1 A2",
          "CSimpleSwapStep: Processed S1: n2 A1 S2: n2 A1"},
         {"U: notifyStepApplied CSimpleSwapStep: Processed S1: n2 A1 S2: n1 A2",
          "U: notifyStepApplied CSimpleSwapStep: Processed S1: n2 A1 S2: n2 A1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.flavour);
        CrossedModel host(row.factory);
        boost::shared_ptr<dtwst2::IDetwistEngine> engine = host.createEngine();
        ASSERT_EQ(host.crossings(), 1u);

        EXPECT_TRUE(engine->run(request("U", {"A1", "A2"})));

        EXPECT_EQ(host.crossings(), 0u);
        EXPECT_EQ(host.wiring(), (Texts{"A2-J2", "A1-J1"}));
        EXPECT_EQ(stepTexts(*engine), row.steps);
        EXPECT_EQ(host.callsContaining("notifyStepApplied"), row.applied);
        EXPECT_TRUE(host.callsContaining("notifyStepUndone").empty());
        EXPECT_TRUE(host.callsContaining("J:").empty());
    }
}

TEST(EngineRun, RefusingCheckerLeavesModelAndStepsAlone)
{
    for (auto factory : {getStandardFactory(), getKXBFactory()}) {
        CrossedModel host(factory);
        host.checker("U").allows = [](dtwst2::clientCommunication::IStep&) { return false; };
        boost::shared_ptr<dtwst2::IDetwistEngine> engine = host.createEngine();

        EXPECT_TRUE(engine->run(request("U", {"A1", "A2"})));

        EXPECT_EQ(host.wiring(), (Texts{"A1-J2", "A2-J1"}));
        EXPECT_TRUE(engine->getSteps()->empty());
        EXPECT_FALSE(host.callsContaining("isStepAllowed").empty());
        EXPECT_TRUE(host.callsContaining("notify").empty());
    }
}

TEST(EngineRun, FpgaTriesTheCounterpartOnlyWhenTheHostAllowsCounterparts)
{
    struct Row {
        bool counterparts;
        Texts wiring;
        Texts steps;
    };
    const Row rows[] = {
        {false, {"A1-J2", "A2-J1"}, {}},
        {true, {"A1-J1", "A2-J2"},
         {"CSimpleSwapStep: Processed S1:  J1 S2:  J2",
          "CSimpleSwapStep: Processed S1:  J1 S2:  J1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.counterparts);
        CrossedModel host(getStandardFactory());
        host.checker("U").allows = [](dtwst2::clientCommunication::IStep&) { return false; };
        host.configurator->counterpartSteps = row.counterparts;
        boost::shared_ptr<dtwst2::IDetwistEngine> engine = host.createEngine();

        EXPECT_TRUE(engine->run(request("U", {"A1", "A2"})));

        EXPECT_EQ(host.wiring(), row.wiring);
        EXPECT_EQ(stepTexts(*engine), row.steps);
        EXPECT_FALSE(host.callsContaining("useCounterpartSteps").empty());
        EXPECT_EQ(host.callsContaining("J: isStepAllowed").empty(), !row.counterparts);
        EXPECT_EQ(host.callsContaining("J: notifyStepApplied").size(), row.counterparts ? 1u : 0u);
    }
}

TEST(EngineRun, KxbNeverAsksForCounterparts)
{
    CrossedModel host(getKXBFactory());
    host.checker("U").allows = [](dtwst2::clientCommunication::IStep&) { return false; };
    host.configurator->counterpartSteps = true;
    boost::shared_ptr<dtwst2::IDetwistEngine> engine = host.createEngine();

    EXPECT_TRUE(engine->run(request("U", {"A1", "A2"})));

    EXPECT_TRUE(host.callsContaining("useCounterpartSteps").empty());
    EXPECT_TRUE(host.callsContaining("J:").empty());
}

TEST(EngineRun, CancelKeepsWhatWasMadeAndAnswersFalse)
{
    for (auto factory : {getStandardFactory(), getKXBFactory()}) {
        CrossedModel host(factory);
        // The first poll opens the whole section; the second, that of its upper half.
        host.feeder->cancelAfterPolls = 1;
        boost::shared_ptr<dtwst2::IDetwistEngine> engine = host.createEngine();

        EXPECT_FALSE(engine->run(request("U", {"A1", "A2"})));

        EXPECT_EQ(host.feeder->polls, 2);
        EXPECT_EQ(host.wiring(), (Texts{"A2-J2", "A1-J1"}));
        EXPECT_EQ(engine->getSteps()->size(), 1u);
        EXPECT_EQ(host.callsContaining("notifyStepApplied").size(), 1u);
        EXPECT_EQ(host.log.back(), "isCancelled -> yes");
    }
}

TEST(EngineRun, RunThatAddsCrossingsEmptiesTheWholeStepList)
{
    for (auto factory : {getStandardFactory(), getKXBFactory()}) {
        CrossedModel host(factory);
        dtwst2::data::IComponent* v = host.addComponent("V", {"n3", "n4"});
        dtwst2::data::IComponent* k = host.addComponent("K", {});
        host.connect(host.addPoint(v, "A3", 100, 0, "n3"), host.addPoint(k, "K3", 100, 10));
        host.connect(host.addPoint(v, "A4", 110, 0, "n4"), host.addPoint(k, "K4", 110, 10));
        boost::shared_ptr<dtwst2::IDetwistEngine> engine = host.createEngine();
        ASSERT_TRUE(engine->run(request("U", {"A1", "A2"})));
        boost::shared_ptr<dtwst2::StepList> earlier = engine->getSteps();
        ASSERT_EQ(earlier->size(), 2u);

        // Refusing the exchanges that change nothing leaves only the one that crosses.
        host.checker("V").allows = [](dtwst2::clientCommunication::IStep& step) {
            return step.isValid();
        };
        EXPECT_FALSE(engine->run(request("V", {"A3", "A4"})));

        EXPECT_EQ(host.crossings(), 1u);
        EXPECT_TRUE(earlier->empty());
        EXPECT_EQ(engine->getSteps(), earlier);
        EXPECT_EQ(host.callsContaining("V: notifyStepApplied").size(), 1u);
        EXPECT_TRUE(host.callsContaining("notifyStepUndone").empty());
    }
}

TEST(EngineRun, RunThatOnlyLengthensConnectionsAnswersTrue)
{
    for (auto factory : {getStandardFactory(), getKXBFactory()}) {
        HostModel host(factory);
        dtwst2::data::IComponent* u = host.addComponent("U", {"n1", "n2"});
        dtwst2::data::IComponent* j = host.addComponent("J", {});
        // All on one line: connections that overlap do not cross.
        host.connect(host.addPoint(u, "A1", 0, 0, "n1"), host.addPoint(j, "J1", 5, 0));
        host.connect(host.addPoint(u, "A2", 10, 0, "n2"), host.addPoint(j, "J2", 15, 0));
        // Refusing the first exchange, A1 with itself, leads to the one that lengthens.
        int asked = 0;
        host.checker("U").allows = [&asked](dtwst2::clientCommunication::IStep&) {
            return asked++ > 0;
        };
        boost::shared_ptr<dtwst2::IDetwistEngine> engine = host.createEngine();

        EXPECT_TRUE(engine->run(request("U", {"A1", "A2"})));

        EXPECT_EQ(host.wiring(), (Texts{"A2-J1", "A1-J2"}));
        EXPECT_EQ(host.model->getStatistics().totalLength, 20.0);
        EXPECT_EQ(host.crossings(), 0u);
        EXPECT_EQ(engine->getSteps()->size(), 2u);
    }
}

TEST(EngineRun, ExchangeTakenBackIsAnnouncedAndLeavesTheStepList)
{
    for (auto factory : {getStandardFactory(), getKXBFactory()}) {
        CrossedModel host(factory);
        // The upper half then has only the exchange of A1 with itself, which is refused.
        host.checker("U").allows = [](dtwst2::clientCommunication::IStep& step) {
            return step.isValid();
        };
        boost::shared_ptr<dtwst2::IDetwistEngine> engine = host.createEngine();

        EXPECT_TRUE(engine->run(request("U", {"A1", "A2"})));

        EXPECT_EQ(host.wiring(), (Texts{"A1-J2", "A2-J1"}));
        EXPECT_TRUE(engine->getSteps()->empty());
        EXPECT_EQ(host.callsContaining("notifyStepApplied").size(), 1u);
        EXPECT_EQ(host.callsContaining("notifyStepUndone").size(), 1u);
    }
}

TEST(EngineRun, OnlyKxbAnnouncesAnExchangeThatChangesNothing)
{
    struct Row {
        const char* flavour;
        boost::shared_ptr<dtwst2::factories::IObjectFactory> factory;
        Texts announced;
    };
    const Row rows[] = {
        {"FPGA", getStandardFactory(), {}},
        {"KXB", getKXBFactory(),
         {"U: notifyStepApplied CSimpleSwapStep: Processed S1: n1 A1 S2: n1 A1",
          "U: notifyStepUndone CSimpleSwapStep: UN_PROCESSED S1: n1 A1 S2: n1 A1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.flavour);
        HostModel host(row.factory);
        dtwst2::data::IComponent* u = host.addComponent("U", {"n1", "n2"});
        dtwst2::data::IComponent* j = host.addComponent("J", {});
        host.connect(host.addPoint(u, "A1", 0, 0, "n1"), host.addPoint(j, "J1", 0, 10));
        host.connect(host.addPoint(u, "A2", 10, 0, "n2"), host.addPoint(j, "J2", 10, 10));
        // Only the first exchange, A1 with itself, is allowed; the lower half then fails.
        int asked = 0;
        host.checker("U").allows = [&asked](dtwst2::clientCommunication::IStep&) {
            return asked++ == 0;
        };
        boost::shared_ptr<dtwst2::IDetwistEngine> engine = host.createEngine();

        EXPECT_TRUE(engine->run(request("U", {"A1", "A2"})));

        EXPECT_EQ(host.callsContaining("notify"), row.announced);
        EXPECT_TRUE(engine->getSteps()->empty());
        EXPECT_EQ(host.wiring(), (Texts{"A1-J1", "A2-J2"}));
    }
}

TEST(EngineRun, RequestWithoutGroupsCallsNoHostObject)
{
    struct Row {
        const char* name;
        std::map<std::string, std::vector<dtwst2::SGroupSpec> > requests;
    };
    const Row rows[] = {
        {"empty request", {}},
        {"unknown component", request("X", {"A1"})},
        {"unknown point", request("U", {"Z9"})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CrossedModel host(getStandardFactory());
        boost::shared_ptr<dtwst2::IDetwistEngine> engine = host.createEngine();

        EXPECT_TRUE(engine->run(row.requests));

        EXPECT_TRUE(host.log.empty());
        EXPECT_TRUE(engine->getSteps()->empty());
    }
}

TEST(EngineRun, UnusedPointPassMovesTheNetToACloserFreePointOutsideTheStepList)
{
    struct Row {
        const char* flavour;
        boost::shared_ptr<dtwst2::factories::IObjectFactory> factory;
        Texts applied;
    };
    // FPGA announces the exchange before applying it; KXB after, and it also announces the
    // search's exchange of A2 with itself.
    const Row rows[] = {
        {"FPGA", getStandardFactory(),
         {"U: notifyStepApplied CSimpleSwapStep: UN_PROCESSED S1: n1 A1 S2:  A2"}},
        {"KXB", getKXBFactory(),
         {"U: notifyStepApplied CSimpleSwapStep: Processed S1:  A1 S2: n1 A2",
          "U: notifyStepApplied CSimpleSwapStep: Processed S1: n1 A2 S2: n1 A2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.flavour);
        HostModel host(row.factory);
        dtwst2::data::IComponent* u = host.addComponent("U", {"n1"});
        dtwst2::data::IComponent* j = host.addComponent("J", {});
        hosttest::CConnectionPointBase* a1 = host.addPoint(u, "A1", 0, 0, "n1");
        host.addPoint(u, "A2", 100, 0);
        host.connect(a1, host.addPoint(j, "J1", 100, 10));
        host.configurator->unusedPoints = true;
        boost::shared_ptr<dtwst2::IDetwistEngine> engine = host.createEngine();

        EXPECT_TRUE(engine->run(request("U", {"A1"})));

        EXPECT_EQ(host.wiring(), Texts{"A2-J1"});
        EXPECT_EQ(host.callsContaining("notifyStepApplied"), row.applied);
        EXPECT_EQ(stepTexts(*engine), Texts{"CSimpleSwapStep: Processed S1: n1 A2 S2: n1 A2"});
    }
}

TEST(EngineRun, DifferentialPairsMoveAsUnits)
{
    for (auto factory : {getStandardFactory(), getKXBFactory()}) {
        HostModel host(factory);
        dtwst2::data::IComponent* u = host.addComponent("U", {"dp1", "dp2"});
        dtwst2::data::IComponent* b = host.addComponent("B", {});
        hosttest::CConnectionPointBase* a1 = host.addPoint(u, "A1", 0, 0);
        hosttest::CConnectionPointBase* a2 = host.addPoint(u, "A2", 2, 0);
        hosttest::CConnectionPointBase* a3 = host.addPoint(u, "A3", 10, 0);
        hosttest::CConnectionPointBase* a4 = host.addPoint(u, "A4", 12, 0);
        host.addPair(u, a1, a2, "dp1");
        host.addPair(u, a3, a4, "dp2");
        host.connect(a1, host.addPoint(b, "B3", 10, 10));
        host.connect(a2, host.addPoint(b, "B4", 12, 10));
        host.connect(a3, host.addPoint(b, "B1", 0, 10));
        host.connect(a4, host.addPoint(b, "B2", 2, 10));
        boost::shared_ptr<dtwst2::IDetwistEngine> engine = host.createEngine();
        ASSERT_EQ(host.crossings(), 4u);

        EXPECT_TRUE(engine->run(request("U", {"A1", "A3"}, true)));

        EXPECT_EQ(host.crossings(), 0u);
        EXPECT_EQ(host.wiring(), (Texts{"A3-B3", "A4-B4", "A1-B1", "A2-B2"}));
        ASSERT_FALSE(engine->getSteps()->empty());
        EXPECT_EQ(textOf(*engine->getSteps()->front()),
                  "CStrictPairSwapStep: Processed S1: dp1 A3 A4 S2: dp2 A1 A2");
    }
}

TEST(EngineRun, EngineKeepsTheModelAliveAfterTheHostLetsGo)
{
    CrossedModel host(getKXBFactory());
    boost::shared_ptr<dtwst2::IDetwistEngine> engine = host.createEngine();
    host.model.reset();

    EXPECT_TRUE(engine->run(request("U", {"A1", "A2"})));
    EXPECT_EQ(host.wiring(), (Texts{"A2-J2", "A1-J1"}));
}

}  // namespace
