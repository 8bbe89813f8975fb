// The run and the unused-point pass, the parts both flavours share, with their flavour
// differences side by side.
#include "swapengine/engines/DetwistEngineBase.h"

#include "swapengine/factories/CDefaultFactory.h"
#include "swapengine/factories/CKXBFactory.h"
#include "swapengine/model/CConnectionPoint.h"
#include "swapengine/model/CPairConnectionPoint.h"
#include "tests/shared/HostModel.h"
#include "tests/swapengine/engines/stepComponents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using dtwst2::clientCommunication::IStep;
using hosttest::CConnectionPointBase;
using hosttest::HostModel;
using hosttest::request;
typedef std::vector<std::string> Texts;
typedef boost::shared_ptr<dtwst2::factories::IObjectFactory> FactoryPtr;

struct Flavour {
    const char* name;
    FactoryPtr factory;
};

const Flavour flavours[] = {
    {"FPGA", FactoryPtr(new dtwst2::factories::CDefaultFactory)},
    {"KXB", FactoryPtr(new dtwst2::factories::CKXBFactory)},
};

// U.A1 on net n1 is wired to J.J1 (100, 10); the free U.A2 lies right below J1.
dtwst2::data::IComponent* addNetBesideAFreePoint(HostModel& host)
{
    dtwst2::data::IComponent* u = host.addComponent("U", {"n1"});
    dtwst2::data::IComponent* j = host.addComponent("J", {});
    host.connect(host.addPoint(u, "A1", 0, 0, "n1"), host.addPoint(j, "J1", 100, 10));
    host.addPoint(u, "A2", 100, 0);
    return u;
}

TEST(DetwistEngineBase, GroupsAreSolvedInTheOrderOfTheirComponentNames)
{
    for (const Flavour& flavour : flavours) {
        SCOPED_TRACE(flavour.name);
        HostModel host(flavour.factory);
        for (const char* name : {"B", "A"}) {
            dtwst2::data::IComponent* component = host.addComponent(name, {});
            dtwst2::data::IComponent* far = host.addComponent(std::string(name) + "far", {});
            host.connect(host.addPoint(component, "P", 0, 0), host.addPoint(far, "Q", 0, 10));
        }
        std::map<std::string, std::vector<dtwst2::SGroupSpec> > requests = request("B", {"P"});
        requests["A"] = request("A", {"P"})["A"];

        EXPECT_TRUE(host.createEngine()->run(requests));

        Texts asked = host.callsContaining("isStepAllowed");
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[0].substr(0, 2), "A:");
        EXPECT_EQ(asked[1].substr(0, 2), "B:");
    }
}

TEST(DetwistEngineBase, UnusedPointPassSolvesLargerGroupsFirst)
{
    for (const Flavour& flavour : flavours) {
        SCOPED_TRACE(flavour.name);
        HostModel host(flavour.factory);
        dtwst2::data::IComponent* u = host.addComponent("U", {"n"});
        dtwst2::data::IComponent* j = host.addComponent("J", {});
        // Every point lies nearest to its own far end: the pass exchanges nothing.
        for (const char* name : {"S1", "L1", "L2"}) {
            int x = 100 * static_cast<int>(host.points.size());
            host.connect(host.addPoint(u, name, x, 0, "n"), host.addPoint(j, name, x, 10));
        }
        std::map<std::string, std::vector<dtwst2::SGroupSpec> > requests = request("U", {"S1"});
        requests["U"].push_back(request("U", {"L1", "L2"})["U"][0]);
        host.configurator->unusedPoints = true;

        EXPECT_TRUE(host.createEngine()->run(requests));

        Texts asked = host.callsContaining("isStepAllowed");
        ASSERT_EQ(asked.size(), 3u);
        EXPECT_NE(asked[0].find(" L"), std::string::npos);
        EXPECT_NE(asked[2].find(" S1"), std::string::npos);
    }
}

TEST(DetwistEngineBase, UnusedPointPassPollsBeforeEachPointAndKxbBeforeEachCandidate)
{
    struct Row {
        const char* flavour;
        FactoryPtr factory;
        int polls;
    };
    // Two passes over one point with one free point, then the section of the moved net and
    // its two empty halves.
    const Row rows[] = {{"FPGA", flavours[0].factory, 5}, {"KXB", flavours[1].factory, 7}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.flavour);
        HostModel host(row.factory);
        addNetBesideAFreePoint(host);
        host.configurator->unusedPoints = true;

        EXPECT_TRUE(host.createEngine()->run(request("U", {"A1"})));

        EXPECT_EQ(host.feeder->polls, row.polls);
        EXPECT_EQ(host.wiring(), Texts{"A2-J1"});
    }
}

TEST(DetwistEngineBase, CancelInTheUnusedPointPassAnswersFalse)
{
    for (const Flavour& flavour : flavours) {
        SCOPED_TRACE(flavour.name);
        HostModel host(flavour.factory);
        addNetBesideAFreePoint(host);
        host.configurator->unusedPoints = true;
        host.feeder->cancelAfterPolls = 0;
        boost::shared_ptr<dtwst2::IDetwistEngine> engine = host.createEngine();

        EXPECT_FALSE(engine->run(request("U", {"A1"})));

        EXPECT_EQ(host.feeder->polls, 1);
        EXPECT_EQ(host.wiring(), Texts{"A1-J1"});
        EXPECT_TRUE(host.callsContaining("isStepAllowed").empty());
    }
}

TEST(DetwistEngineBase, UnusedPointPassKeepsAPointWithoutConnectionsWithoutAsking)
{
    for (const Flavour& flavour : flavours) {
        SCOPED_TRACE(flavour.name);
        HostModel host(flavour.factory);
        dtwst2::data::IComponent* u = host.addComponent("U", {"n1"});
        host.addPoint(u, "A1", 0, 0, "n1");
        host.addPoint(u, "A2", 5, 0);
        host.configurator->unusedPoints = true;

        EXPECT_TRUE(host.createEngine()->run(request("U", {"A1"})));

        EXPECT_TRUE(host.callsContaining("isStepAllowed").empty());
        EXPECT_EQ(host.feeder->polls, 3);
    }
}

TEST(DetwistEngineBase, GroupEmptiedByTheFirstPassIsPassedOverByTheSecond)
{
    // An isDiffOnly group whose only point has no connection keeps no work point.
    HostModel host(flavours[0].factory);
    dtwst2::data::IComponent* u = host.addComponent("U", {"n1"});
    host.addPoint(u, "A1", 0, 0, "n1");
    host.addPoint(u, "A2", 5, 0);
    host.configurator->unusedPoints = true;

    EXPECT_TRUE(host.createEngine()->run(request("U", {"A1"}, true)));

    // Only the first pass asks about the free point; the passes poll nothing, the empty
    // section once.
    EXPECT_EQ(host.callsContaining("isPointUsable"), Texts{"U: isPointUsable A2 -> yes"});
    EXPECT_EQ(host.feeder->polls, 1);
}

TEST(DetwistEngineBase, FpgaOffersOnlyUsablePointsToIsDiffOnlyGroups)
{
    struct Row {
        const char* flavour;
        FactoryPtr factory;
        bool isDiffOnly;
        const char* taker;
        bool asksUsable;
    };
    const Row rows[] = {
        {"FPGA", flavours[0].factory, true, "A3-J1", true},
        {"FPGA", flavours[0].factory, false, "A2-J1", false},
        {"KXB", flavours[1].factory, true, "A2-J1", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.flavour) + (row.isDiffOnly ? " isDiffOnly" : ""));
        HostModel host(row.factory);
        dtwst2::data::IComponent* u = addNetBesideAFreePoint(host);
        host.addPoint(u, "A3", 50, 0);
        host.checker("U").unusable = {"A2"};
        host.configurator->unusedPoints = true;

        EXPECT_TRUE(host.createEngine()->run(request("U", {"A1"}, row.isDiffOnly)));

        EXPECT_EQ(host.wiring(), Texts{row.taker});
        EXPECT_EQ(!host.callsContaining("isPointUsable").empty(), row.asksUsable);
    }
}

// Two chips on one connector J: U1.a, on the last of U1's six nets, is wired to J.1 right of
// U2.b, and U2.b, on U2's only net, to J.2 far left of U1.a. Requested on J, the group's
// connections have their first ends on both chips.
void addTwoChipsOnOneConnector(HostModel& host)
{
    dtwst2::data::IComponent* u1 = host.addComponent("U1", {"N0", "N1", "N2", "N3", "N4", "CLK"});
    dtwst2::data::IComponent* u2 = host.addComponent("U2", {"RESET"});
    dtwst2::data::IComponent* j = host.addComponent("J", {});
    host.connect(host.addPoint(u1, "a", 0, 0, "CLK"), host.addPoint(j, "1", 100, 0));
    host.connect(host.addPoint(u2, "b", 90, 10, "RESET"), host.addPoint(j, "2", -100, 10));
}

// As above, with U1.a locked: U1's checker refuses every step that names it.
void addLockedPinOnTheOtherChip(HostModel& host)
{
    addTwoChipsOnOneConnector(host);
    host.checker("U1").allows = [](IStep& step) {
        return (hosttest::textOf(step) + " ").find(" a ") == std::string::npos;
    };
}

// A pair on each of two chips, each wired member by member to the connector pins below the
// other pair.
void addAPairOnEachOfTwoChips(HostModel& host)
{
    dtwst2::data::IComponent* u1 = host.addComponent("U1", {"D_P", "D_N", "D"});
    dtwst2::data::IComponent* u2 = host.addComponent("U2", {"E_P", "E_N", "E"});
    dtwst2::data::IComponent* j = host.addComponent("J", {});
    CConnectionPointBase* a1 = host.addPoint(u1, "a1", 0, 0, "D_P");
    CConnectionPointBase* a2 = host.addPoint(u1, "a2", 10, 0, "D_N");
    CConnectionPointBase* b1 = host.addPoint(u2, "b1", 100, 0, "E_P");
    CConnectionPointBase* b2 = host.addPoint(u2, "b2", 110, 0, "E_N");
    host.addPair(u1, a1, a2, "D");
    host.addPair(u2, b1, b2, "E");
    host.connect(a1, host.addPoint(j, "1", 100, 50));
    host.connect(a2, host.addPoint(j, "2", 110, 50));
    host.connect(b1, host.addPoint(j, "3", 0, 50));
    host.connect(b2, host.addPoint(j, "4", 10, 50));
}

// "U1 a CLK": each point and then each pair by its component's name of the net it holds.
Texts netsHeld(const HostModel& host)
{
    Texts nets;
    for (CConnectionPointBase* point : host.points) {
        const int net = static_cast<dtwst2::data::CConnectionPoint*>(point)->getData().netIndex;
        nets.push_back(point->getComponent()->getName() + " " + host.nameOf(point) + " " +
                       point->getComponent()->getNetName(net));
    }
    for (CConnectionPointBase* pair : host.pairs) {
        const int net = static_cast<dtwst2::data::CPairConnectionPoint*>(pair)->getNetIndex();
        nets.push_back(pair->getComponent()->getName() + " " + host.nameOf(pair) + " " +
                       pair->getComponent()->getNetName(net));
    }
    return nets;
}

TEST(DetwistEngineBase, UnusedPointPassExchangesOnlyWithinOneComponent)
{
    struct Row {
        const char* model;
        void (*build)(HostModel&);
        std::set<std::string> connectorPins;
    };
    // A net index means something only in its own component's table: an exchange across the
    // chips would lose both nets, and it would be judged by one chip's checker alone.
    const Row rows[] = {
        {"two chips on one connector", addTwoChipsOnOneConnector, {"1", "2"}},
        {"a locked pin on the other chip", addLockedPinOnTheOtherChip, {"1", "2"}},
        {"a pair on each of two chips", addAPairOnEachOfTwoChips, {"1", "2", "3", "4"}},
    };
    for (const Flavour& flavour : flavours) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(flavour.name) + ", " + row.model);
            HostModel host(flavour.factory);
            row.build(host);
            std::vector<boost::shared_ptr<IStep> > seen;
            for (const char* component : {"U1", "U2", "J"}) {
                host.checker(component).onStep = [&seen](const std::string&,
                                                         const boost::shared_ptr<IStep>& step) {
                    seen.push_back(step);
                };
            }
            host.configurator->unusedPoints = true;
            const Texts nets = netsHeld(host);
            const Texts wiring = host.wiring();

            EXPECT_TRUE(host.createEngine()->run(request("J", row.connectorPins, true)));

            EXPECT_EQ(netsHeld(host), nets);
            EXPECT_EQ(host.wiring(), wiring);
            EXPECT_FALSE(seen.empty());
            for (const boost::shared_ptr<IStep>& step : seen) {
                EXPECT_EQ(dtwst2::testSteps::componentsOf(*step).size(), 1u)
                    << hosttest::textOf(*step);
            }
        }
    }
}

TEST(DetwistEngineBase, UnusedPointPassAsksButDoesNotMakeAnExchangeThatIsNoShorter)
{
    for (const Flavour& flavour : flavours) {
        SCOPED_TRACE(flavour.name);
        HostModel host(flavour.factory);
        dtwst2::data::IComponent* u = host.addComponent("U", {"n1", "n2"});
        dtwst2::data::IComponent* j = host.addComponent("J", {});
        // W1 hands its net to the free U1 and is then as near to W2's far end as W2 is.
        host.connect(host.addPoint(u, "W1", 0, 0, "n1"), host.addPoint(j, "J1", 0, 40));
        host.connect(host.addPoint(u, "W2", 20, 0, "n2"), host.addPoint(j, "J2", 10, -5));
        host.addPoint(u, "U1", 0, 39);
        host.configurator->unusedPoints = true;

        host.createEngine()->run(request("U", {"W1", "W2"}));

        const std::string noShorter = "CSimpleSwapStep: UN_PROCESSED S1: n2 W2 S2:  W1";
        EXPECT_EQ(host.callsContaining("isStepAllowed " + noShorter).size(), 1u);
        EXPECT_TRUE(host.callsContaining("notifyStepApplied " + noShorter).empty());
        EXPECT_EQ(host.wiring()[0], "U1-J1");
    }
}

TEST(DetwistEngineBase, ExchangesOfTheUnusedPointPassStayWhenTheRunFails)
{
    for (const Flavour& flavour : flavours) {
        SCOPED_TRACE(flavour.name);
        HostModel host(flavour.factory);
        dtwst2::data::IComponent* u = host.addComponent("U", {"n1", "n2"});
        dtwst2::data::IComponent* j = host.addComponent("J", {});
        // A1's net moves to the free A3, whose connection then crosses A2's; nothing else is
        // allowed.
        host.connect(host.addPoint(u, "A1", 0, 0, "n1"), host.addPoint(j, "J1", 20, 20));
        host.connect(host.addPoint(u, "A2", 30, 0, "n2"), host.addPoint(j, "J2", 30, 40));
        host.addPoint(u, "A3", 40, 20);
        host.checker("U").allows = [](dtwst2::clientCommunication::IStep& step) {
            std::string text = hosttest::textOf(step);
            return text.find("A1") != std::string::npos && text.find("A3") != std::string::npos;
        };
        host.configurator->unusedPoints = true;
        boost::shared_ptr<dtwst2::IDetwistEngine> engine = host.createEngine();
        ASSERT_EQ(host.crossings(), 0u);

        EXPECT_FALSE(engine->run(request("U", {"A1", "A2"})));

        EXPECT_EQ(host.crossings(), 1u);
        EXPECT_EQ(host.wiring()[0], "A3-J1");
        EXPECT_TRUE(engine->getSteps()->empty());
    }
}

// Six wires from U's row to J's row in a shuffled order, and a checker that refuses every
// fourth step it is asked about: the search keeps some exchanges and takes others back.
void addShuffledWires(HostModel& host)
{
    dtwst2::data::IComponent* u = host.addComponent("U", {"n0", "n1", "n2", "n3", "n4", "n5"});
    dtwst2::data::IComponent* j = host.addComponent("J", {});
    std::vector<CConnectionPointBase*> far;
    for (int i = 0; i < 6; ++i) {
        far.push_back(host.addPoint(j, "J" + std::to_string(i), 10 * i, 40));
    }
    const int farOrder[] = {3, 0, 5, 1, 4, 2};
    for (int i = 0; i < 6; ++i) {
        const std::string name = std::to_string(i);
        host.connect(host.addPoint(u, "A" + name, 10 * i, 0, "n" + name), far[farOrder[i]]);
    }
    int asked = 0;
    host.checker("U").allows = [asked](IStep&) mutable { return asked++ % 4 != 3; };
}

// Runs the search on the shuffled wires with a checker whose callback throws at its call number
// thrown (never when 0), and expects the step list to hold exactly the exchanges that stay
// applied. Answers how often the callback was called.
int expectAppliedExchangesListedWhenThrowingAt(const Flavour& flavour, const std::string& callback,
                                               int thrown)
{
    HostModel host(flavour.factory);
    addShuffledWires(host);
    std::vector<boost::shared_ptr<IStep> > shown;
    int calls = 0;
    for (const char* component : {"U", "J"}) {
        host.checker(component).onStep = [&](const std::string& call,
                                             const boost::shared_ptr<IStep>& step) {
            shown.push_back(step);
            if (call == callback && ++calls == thrown) {
                throw std::runtime_error("the host's checker fails");
            }
        };
    }
    boost::shared_ptr<dtwst2::IDetwistEngine> engine = host.createEngine();

    const bool result = engine->run(request("U", {"A0", "A1", "A2", "A3", "A4", "A5"}));

    if (thrown > 0) {
        EXPECT_FALSE(result);
    }
    std::set<IStep*> applied;
    for (const boost::shared_ptr<IStep>& step : shown) {
        if (step->toString().find("Processed ") != std::string::npos) {
            applied.insert(step.get());
        }
    }
    std::multiset<IStep*> listed;
    for (const boost::shared_ptr<IStep>& step : *engine->getSteps()) {
        listed.insert(step.get());
    }
    EXPECT_EQ(listed, std::multiset<IStep*>(applied.begin(), applied.end()));
    return calls;
}

TEST(DetwistEngineBase, ExceptionFromACallbackLeavesEveryAppliedExchangeListed)
{
    for (const Flavour& flavour : flavours) {
        for (const char* callback : {"isStepAllowed", "notifyStepApplied", "notifyStepUndone"}) {
            SCOPED_TRACE(::testing::Message() << flavour.name << ", " << callback);
            const int calls = expectAppliedExchangesListedWhenThrowingAt(flavour, callback, 0);
            ASSERT_GT(calls, 0);
            for (int thrown = 1; thrown <= calls; ++thrown) {
                SCOPED_TRACE(::testing::Message() << "throws at call " << thrown);
                expectAppliedExchangesListedWhenThrowingAt(flavour, callback, thrown);
            }
        }
    }
}

// The model of the host, reporting the given crossing counts one per getStatistics.
class ScriptedCrossings : public dtwst2::data::IDataModel {
public:
    ScriptedCrossings(boost::shared_ptr<dtwst2::data::IDataModel> model,
                      std::vector<std::uint64_t> counts)
        : model_(model), counts_(counts)
    {
    }

    void addComponent(dtwst2::data::IComponent* component) override
    {
        model_->addComponent(component);
    }
    void addConnection(dtwst2::data::CConnection* connection) override
    {
        model_->addConnection(connection);
    }
    void spareOperation(int argument) override { model_->spareOperation(argument); }
    dtwst2::data::IComponent* findComponent(const std::string& name) const override
    {
        return model_->findComponent(name);
    }
    dtwst2::data::SModelStatistics getStatistics() const override
    {
        dtwst2::data::SModelStatistics statistics = model_->getStatistics();
        statistics.crossingCount = counts_.at(reported_++);
        return statistics;
    }

private:
    boost::shared_ptr<dtwst2::data::IDataModel> model_;
    std::vector<std::uint64_t> counts_;
    mutable std::size_t reported_ = 0;
};

TEST(DetwistEngineBase, RunComparesCrossingCountsBeyondThe32BitRange)
{
    // Cut to 32 bits, the first pair would seem to grow from 1 to 2, the second to fall to 0.
    struct Row {
        std::uint64_t before;
        std::uint64_t after;
        bool result;
    };
    const Row rows[] = {
        {(std::uint64_t(1) << 32) + 1, 2, true},
        {(std::uint64_t(1) << 32) - 1, std::uint64_t(1) << 32, false},
    };
    for (const Flavour& flavour : flavours) {
        for (const Row& row : rows) {
            SCOPED_TRACE(::testing::Message() << flavour.name << ", " << row.before << " -> "
                                              << row.after);
            HostModel host(flavour.factory);
            dtwst2::data::IComponent* u = host.addComponent("U", {"n1", "n2"});
            dtwst2::data::IComponent* j = host.addComponent("J", {});
            host.connect(host.addPoint(u, "A1", 0, 0, "n1"), host.addPoint(j, "J2", 10, 10));
            host.connect(host.addPoint(u, "A2", 10, 0, "n2"), host.addPoint(j, "J1", 0, 10));
            boost::shared_ptr<dtwst2::data::IDataModel> scripted(
                new ScriptedCrossings(host.model, {row.before, row.after}));
            boost::shared_ptr<dtwst2::IDetwistEngine> engine = host.factory->createEngine(
                scripted, host.notifications, host.configurator, host.feeder);

            EXPECT_EQ(engine->run(request("U", {"A1", "A2"})), row.result);

            EXPECT_EQ(engine->getSteps()->empty(), !row.result);
            EXPECT_EQ(host.wiring(), (Texts{"A2-J2", "A1-J1"}));
        }
    }
}

}  // namespace
