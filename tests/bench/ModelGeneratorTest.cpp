/*
 * Checks the generated models by their structure instead of comparing them with stored ones: the
 * wiring rules are tried on every family at several sizes, and three families have their own pin,
 * pair and group counts checked. Seeds are fixed, so a failure repeats. Whole models are compared
 * through the text that writeHostModel makes of them.
 */
#include "bench/ModelGenerator.h"

#include "bench/HostModelWriter.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

namespace dtwst2 {
namespace bench {
namespace {

// Turns a model into one string, so that two models compare by a single equality; a difference
// that the writer does not put into the file goes unnoticed here.
std::string hostFileOf(const SGeneratedModel& model)
{
    std::ostringstream out;
    writeHostModel(model, SHostFile{"fpga", {SHostRun{false, false}}, 0}, out);
    return out.str();
}

TEST(GenerateModel, TheSameSeedGivesTheSameModelAndAnotherSeedAnother)
{
    for (LayoutFamily family : allFamilies()) {
        SCOPED_TRACE(familyName(family));
        const std::string first = hostFileOf(generateModel(family, 200, 11));
        EXPECT_EQ(hostFileOf(generateModel(family, 200, 11)), first);
        // A neighbouring seed must already change the text, which shows that the seed really
        // reaches the layout of each family.
        EXPECT_NE(hostFileOf(generateModel(family, 200, 12)), first);
    }
}

TEST(GenerateModel, EveryFamilyWiresEachGroupPointOnceToItsOwnFarEnd)
{
    for (LayoutFamily family : allFamilies()) {
        // The sizes take in the empty model, a single connection and an odd count.
        for (std::size_t count : {0, 1, 17, 1000}) {
            SCOPED_TRACE(::testing::Message() << familyName(family) << " " << count);
            const SGeneratedModel model = generateModel(family, count, 3);
            // Pairs use up connections two at a time, so an odd count loses one: 17 / 2 * 2 = 16,
            // and 1 gives 0.
            const std::size_t expected =
                family == LayoutFamily::differentialPairs ? count / 2 * 2 : count;
            EXPECT_EQ(model.connections.size(), expected);

            // Both ends of every connection go into this one set, so a point fails the test when
            // it is used twice, even as a first end here and a second end there.
            std::set<std::pair<std::size_t, std::size_t> > ends;
            std::set<std::pair<std::string, std::string> > firstEnds;
            for (const SGeneratedConnection& connection : model.connections) {
                EXPECT_NE(connection.first.component, connection.second.component);
                const SPointReference& first = connection.first;
                const SPointReference& second = connection.second;
                EXPECT_TRUE(ends.insert({first.component, first.point}).second);
                EXPECT_TRUE(ends.insert({second.component, second.point}).second);
                const SGeneratedComponent& component = model.components[connection.first.component];
                EXPECT_NE(component.points[connection.first.point].netIndex, -1);
                firstEnds.insert({component.name, component.points[connection.first.point].name});
            }
            // Counts the group entries that are first ends; unwired pins in a group add nothing. A
            // first end left out of the groups lowers the count, and one listed twice raises it.
            std::size_t requested = 0;
            for (const SGeneratedGroup& group : model.groups) {
                EXPECT_EQ(group.isDiffOnly, family == LayoutFamily::differentialPairs);
                for (const std::string& name : group.pointNames) {
                    requested += firstEnds.count({group.component, name});
                }
            }
            EXPECT_EQ(requested, firstEnds.size()) << "every first end is in a group";
        }
    }
}

TEST(GenerateModel, TheUnusedPinsFamilyLeavesAFifthOfThePinsUnused)
{
    const SGeneratedModel model = generateModel(LayoutFamily::unusedPins, 1000, 5);
    const SGeneratedComponent& pins = model.components.front();
    std::size_t unused = 0;
    for (const SGeneratedPoint& point : pins.points) {
        unused += point.netIndex == -1 ? 1 : 0;
    }
    // 1000 wired pins plus 250 unused ones make 1250, of which 250 is a fifth. The single group
    // lists the unused pins too.
    EXPECT_EQ(pins.points.size(), 1250u);
    EXPECT_EQ(unused, 250u);
    ASSERT_EQ(model.groups.size(), 1u);
    EXPECT_EQ(model.groups.front().pointNames.size(), 1250u);
}

TEST(GenerateModel, TheDifferentialPairsFamilyPairsEveryPin)
{
    const SGeneratedModel model = generateModel(LayoutFamily::differentialPairs, 101, 5);
    const SGeneratedComponent& pins = model.components.front();
    // 101 is odd, so one is dropped: 100 pins in 50 pairs.
    EXPECT_EQ(pins.points.size(), 100u);
    ASSERT_EQ(pins.pairs.size(), 50u);
    std::set<std::string> members;
    for (const SGeneratedPair& pair : pins.pairs) {
        members.insert(pair.first);
        members.insert(pair.second);
        EXPECT_NE(pair.netIndex, -1);
    }
    // 50 pairs insert 100 names; finding all 100 distinct shows that no pin belongs to two pairs
    // or is paired with itself.
    EXPECT_EQ(members.size(), 100u);
    ASSERT_EQ(model.groups.size(), 1u);
    EXPECT_TRUE(model.groups.front().isDiffOnly);
}

TEST(GenerateModel, TheWholeBoardHasOneGroupPerPartOfSixteenPins)
{
    const SGeneratedModel model = generateModel(LayoutFamily::wholeBoard, 1000, 5);
    // 1000 pins in parts of 16 fill 62 parts and leave 1000 - 62 * 16 = 8 for a 63rd. There are
    // two components for each group.
    EXPECT_EQ(model.groups.size(), 63u);
    EXPECT_EQ(model.components.size(), 2 * 63u);
    EXPECT_EQ(model.groups.front().pointNames.size(), 16u);
    EXPECT_EQ(model.groups.back().pointNames.size(), 1000u - 62 * 16);
}

TEST(FindFamily, KnowsEveryFamilyByItsName)
{
    for (LayoutFamily family : allFamilies()) {
        LayoutFamily found = LayoutFamily::wholeBoard;
        EXPECT_TRUE(findFamily(familyName(family), found));
        EXPECT_EQ(found, family);
    }
    LayoutFamily untouched = LayoutFamily::facingRows;
    // A failed lookup must answer false and leave the caller's variable as it was.
    EXPECT_FALSE(findFamily("Facing-Rows", untouched));
    EXPECT_EQ(untouched, LayoutFamily::facingRows);
}

}  // namespace
}  // namespace bench
}  // namespace dtwst2
