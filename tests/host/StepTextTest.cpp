/*
 * Checks the helpers that read a step's text: trimming it, telling its kind, recovering the two
 * nets of a simple exchange, and hashing. The tests with tables run one helper per row and compare
 * the result with the row's expectation, and SCOPED_TRACE puts the row's text into a failure
 * message. A FakeStep stands in for an engine step and carries a literal text and, for the nets,
 * the changes to report.
 */
#include "host/StepText.h"

#include "tests/host/FakeStep.h"

#include <gtest/gtest.h>

namespace {

TEST(StepText, DropsOneTrailingLineFeed)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"CSimpleSwapStep: UN_PROCESSED S1: D0 A1 S2: D1 A2\n",
         "CSimpleSwapStep: UN_PROCESSED S1: D0 A1 S2: D1 A2"},
        {"Fake", "Fake"},
        {"two\n\n", "two\n"},
        {"", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        detwist::testing::FakeStep step(row.text);
        EXPECT_EQ(detwist::stepText(step), row.expected);
    }
}

TEST(StepText, TellsAStepsKindByTheStartOfItsText)
{
    EXPECT_TRUE(detwist::isStepOfKind("CSimpleSwapStep: Processed S1: D0 A1", "CSimpleSwapStep"));
    // The kind's name occurs here, but not at the start, so a search through the whole text would
    // wrongly match.
    EXPECT_FALSE(detwist::isStepOfKind("CFakeStep: CSimpleSwapStep", "CSimpleSwapStep"));
    // A text shorter than the kind must not match, even though it is a prefix of it.
    EXPECT_FALSE(detwist::isStepOfKind("CSimple", "CSimpleSwapStep"));
}

TEST(StepText, ReadsTheNetsOfASimpleExchangesTwoPoints)
{
    using dtwst2::clientCommunication::NetChange;
    // The new point comes before the old one: change("CLK", "B", "A") says that CLK went from A to
    // B.
    const auto change = [](const char* net, const char* newPoint, const char* oldPoint) {
        return NetChange(net, std::make_pair(newPoint, oldPoint));
    };
    const struct {
        const char* text;
        std::vector<NetChange> changes;
        // An empty name is a point without a net, while nullopt means that text and changes
        // together settle no nets, as when the only change names D9 and the text D0 and D1.
        std::optional<std::pair<std::string, std::string> > nets;
    } cases[] = {
        {"CSimpleSwapStep: UN_PROCESSED S1: CLK A S2: DATA B",
         {change("CLK", "B", "A"), change("DATA", "A", "B")}, {{"CLK", "DATA"}}},
        {"CSimpleSwapStep: Processed S1: DATA A S2: CLK B",
         {change("DATA", "A", "B"), change("CLK", "B", "A")}, {{"DATA", "CLK"}}},
        // Without a name of the first point the changes leave out the second point's net.
        {"CSimpleSwapStep: UN_PROCESSED S1:   S2: DN Q", {change("", "Q", "")}, {{"", "DN"}}},
        {"CSimpleSwapStep: UN_PROCESSED S1: DP  S2:  ", {change("DP", "", "")}, {{"DP", ""}}},
        // Names that hold the words of the text are read by what the changes know of them.
        {"CSimpleSwapStep: UN_PROCESSED S1: N1 x S2: N2 S2: N3 y",
         {change("N1", "y", "x S2: N2")}, {{"N1", "N3"}}},
        {"CSimpleSwapStep: UN_PROCESSED S1: N1 A S2: N2  B",
         {change("N1", " B", "A")}, {{"N1", "N2"}}},
        {"CSimpleSwapStep: b", {change("D0", "A2", "A1")}, std::nullopt},
        {"CSimpleSwapStep: UN_PROCESSED S1: D0 A1 S2: D1 A2", {}, std::nullopt},
        {"CSimpleSwapStep: UN_PROCESSED S1: D0 A1 S2: D1 A2", {change("D9", "A2", "A1")},
         std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        // The changes settle where an ambiguous text splits: N1 leaving "x S2: N2" makes that
        // whole string the first point, so the second net is N3.
        detwist::testing::FakeStep step(row.text, row.changes);
        EXPECT_EQ(detwist::simpleStepNets(step, row.text), row.nets);
    }
}

// Empty input mixes in no byte and so returns the starting value; a sign-extended 0xff would also
// flip the upper 24 bits and give another hash.
TEST(StepText, HashesWithFnv1a32)
{
    const struct {
        const char* text;
        std::uint32_t hash;
    } cases[] = {
        {"", 2166136261u},
        {"a", 0xe40c292cu},
        {"foobar", 0xbf9cf968u},
        {"\xff", 0x7a0b824eu},  // bytes count unsigned
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(detwist::fnv1a32(row.text), row.hash);
    }
}

}  // namespace
