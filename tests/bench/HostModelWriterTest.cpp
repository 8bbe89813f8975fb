/*
 * Builds one small hand-made model, has writeHostModel stream it as JSON, then parses the text
 * back and compares it field by field. Comparing parsed values keeps the tests independent of key
 * order and spacing. The model refers to points and nets by index while the written points, pairs
 * and connections are checked by name, so the expected values follow from the order in which
 * smallModel fills its lists.
 */
#include "bench/HostModelWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace dtwst2 {
namespace bench {
namespace {

using nlohmann::json;

// U1 with a named net point and a pair, J1 with a point without net, one connection.
SGeneratedModel smallModel()
{
    SGeneratedModel model;
    model.name = "small";
    SGeneratedComponent u1;
    u1.name = "U1";
    u1.nets = {"D0", "DP"};
    // The last number indexes the component's nets: 0 is D0, and -1 means no net.
    u1.points = {{"P1", geometry::Point(0, 0), 0}, {"P2", geometry::Point(-5, 7), -1}};
    u1.pairs = {{"P1", "P2", 1}};
    SGeneratedComponent j1;
    j1.name = "J1";
    j1.points = {{"P1", geometry::Point(10, 20), -1}};
    model.components = {u1, j1};
    // Each end is {component index, point index}: {0, 0} is U1's P1 and {1, 0} is J1's P1.
    model.connections = {{{0, 0}, {1, 0}}};
    model.groups = {{"U1", {"P1", "P2"}, true}};
    return model;
}

TEST(WriteHostModel, WritesTheModelFileOfTheHostProgram)
{
    std::ostringstream out;
    const SHostFile file = {"kxb", {SHostRun{true, false}, SHostRun{false, true}}, 0};
    writeHostModel(smallModel(), file, out);
    // Fatal, because back() on an empty string is undefined.
    ASSERT_FALSE(out.str().empty());
    EXPECT_EQ(out.str().back(), '\n');

    const json document = json::parse(out.str());
    EXPECT_EQ(document["model"], "small");
    EXPECT_EQ(document["flavour"], "kxb");
    const json& u1 = document["components"][0];
    EXPECT_EQ(u1["name"], "U1");
    EXPECT_EQ(u1["nets"], json({"D0", "DP"}));
    EXPECT_EQ(u1["points"][0], json({{"name", "P1"}, {"x", 0}, {"y", 0}, {"net", 0}}));
    EXPECT_EQ(u1["points"][1], json({{"name", "P2"}, {"x", -5}, {"y", 7}})) << "no net: no field";
    EXPECT_EQ(u1["pairs"][0], json({{"first", "P1"}, {"second", "P2"}, {"net", 1}}));
    EXPECT_FALSE(u1.contains("checker")) << "every step allowed";
    // J1 sets no nets, yet the field must be there as an empty array.
    EXPECT_EQ(document["components"][1]["nets"], json::array());
    EXPECT_EQ(document["connections"], json::parse(R"([[["U1", "P1"], ["J1", "P1"]]])"));

    ASSERT_EQ(document["runs"].size(), 2u);
    const json& first = document["runs"][0];
    EXPECT_EQ(first["requests"],
              json::parse(R"({"U1": [{"points": ["P1", "P2"], "isDiffOnly": true}]})"));
    EXPECT_EQ(first["useUnusedPoints"], true);
    EXPECT_EQ(first["useCounterpartSteps"], false);
    EXPECT_EQ(document["runs"][1]["useCounterpartSteps"], true);
    EXPECT_FALSE(first.contains("cancelAfterPolls"));
}

TEST(WriteHostModel, GivesEveryComponentTheRefusingChecker)
{
    std::ostringstream out;
    writeHostModel(smallModel(), SHostFile{"fpga", {}, 5}, out);
    const json document = json::parse(out.str());
    for (const json& component : document["components"]) {
        EXPECT_EQ(component["checker"], json({{"refuseHash", 5}}));
    }
    // An empty run list is still written, as an empty array.
    EXPECT_EQ(document["runs"], json::array());
}

}  // namespace
}  // namespace bench
}  // namespace dtwst2
