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
    EXPECT_FALSE(detwist::isStepOfKind("CFakeStep: CSimpleSwapStep", "CSimpleSwapStep"));
    EXPECT_FALSE(detwist::isStepOfKind("CSimple", "CSimpleSwapStep"));
}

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
