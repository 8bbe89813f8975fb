/*
 * Checks which step four swapers build when a receiver point accepts a visit with an argument
 * point. acceptDouble() brings the swaper to the two operands, and getStep() then gives the step
 * that the visit left behind. The table visitCases sets combinations of unpaired points, members
 * and pair points against the step class and text expected from the swapers. A swaper keeps its
 * last step between visits, so the table test takes a new swaper and model for each cell.
 */
#include "swapengine/swaplogic/CSwaperBase.h"

#include "swapengine/swaplogic/CFPGASwaper.h"
#include "swapengine/swaplogic/CFPGAUnusedSwaper.h"
#include "swapengine/swaplogic/CKXBSwaper.h"
#include "swapengine/swaplogic/CKXBUnusedSwaper.h"
#include "tests/swapengine/swaplogic/SwaperTestModel.h"

#include <gtest/gtest.h>

#include <functional>

namespace dtwst2 {
namespace swapLogic {
namespace {

using testModels::kindOf;
using testModels::SwaperTestModel;

typedef boost::shared_ptr<CSwaperBase> SwaperPtr;

struct SwaperMaker {
    const char* name;
    std::function<SwaperPtr()> make;
};

// The order matters: visitCases lists its expectations in it, and later tests pick 0 and 1 or 2
// and 3 by index.
const SwaperMaker swapers[] = {
    {"CFPGASwaper", [] { return SwaperPtr(new CFPGASwaper); }},
    {"CKXBSwaper", [] { return SwaperPtr(new CKXBSwaper); }},
    {"CFPGAUnusedSwaper", [] { return SwaperPtr(new CFPGAUnusedSwaper); }},
    {"CKXBUnusedSwaper", [] { return SwaperPtr(new CKXBUnusedSwaper); }},
};

struct Expected {
    const char* kind;
    const char* text;
};

// The name gives the order of the operands in the text: when X is visited with argument Y, the
// argument becomes S1 and the receiver S2.
const char* const simpleYX = "CSimpleSwapStep: UN_PROCESSED S1: ny Y S2: nx X\n";
const char* const strictYX = "CStrictPairSwapStep: UN_PROCESSED S1: PY Y1 Y2 S2: PX X1 X2\n";
const char* const strictXY = "CStrictPairSwapStep: UN_PROCESSED S1: PX X1 X2 S2: PY Y1 Y2\n";
// P2 names the two points that the pair is to move onto: the unpaired operand X and T, the partner
// proposed by the model's checker.
const char* const pairYOntoX = "CPairToSimpleStep: UN_PROCESSED S1: PY Y1 Y2 S2: NO P2: X T\n";
const char* const pairXOntoY = "CPairToSimpleStep: UN_PROCESSED S1: PX X1 X2 S2: NO P2: Y T\n";

struct VisitCase {
    const char* what;
    const char* receiver;
    const char* argument;
    Expected expected[4];  // in the order of swapers
};

// receiver->acceptDouble(argument, swaper), X and Y unpaired, X1 and Y1 members of PX and PY.
const VisitCase visitCases[] = {
    {"neither in a pair", "X", "Y",
     {{"Simple", simpleYX}, {"Simple", simpleYX}, {"Simple", simpleYX}, {"Simple", simpleYX}}},
    {"both in pairs", "X1", "Y1",
     {{"Strict", strictYX}, {"KXBStrict", strictXY}, {"Strict", strictXY},
      {"KXBStrict", strictXY}}},
    {"only the argument in a pair", "X", "Y1",
     {{"Simple", "CSimpleSwapStep: UN_PROCESSED S1: y1 Y1 S2: nx X\n"},
      {"Simple", "CSimpleSwapStep: UN_PROCESSED S1: y1 Y1 S2: nx X\n"},
      {"PairToSimple", pairYOntoX}, {"KXBPairToSimple", pairYOntoX}}},
    {"only the receiver in a pair", "X1", "Y",
     {{"Simple", "CSimpleSwapStep: UN_PROCESSED S1: ny Y S2: x1 X1\n"},
      {"Simple", "CSimpleSwapStep: UN_PROCESSED S1: ny Y S2: x1 X1\n"},
      {"PairToSimple", pairXOntoY}, {"KXBPairToSimple", pairXOntoY}}},
    {"argument is a pair point", "X", "PY",
     {{"Fake", "Fake"}, {"Fake", "Fake"}, {"PairToSimple", pairYOntoX},
      {"KXBPairToSimple", pairYOntoX}}},
    {"receiver is a pair point", "PX", "Y",
     {{"Fake", "Fake"}, {"Fake", "Fake"}, {"PairToSimple", pairXOntoY},
      {"KXBPairToSimple", pairXOntoY}}},
    {"both are pair points", "PX", "PY",
     {{"Strict", strictXY}, {"KXBStrict", strictYX}, {"Strict", strictYX},
      {"KXBStrict", strictYX}}},
};

TEST(Swapers, BuildTheStepOfEachKindOfOperands)
{
    for (const VisitCase& row : visitCases) {
        for (std::size_t index = 0; index < 4; ++index) {
            SCOPED_TRACE(std::string(row.what) + ", " + swapers[index].name);
            SwaperTestModel model;
            SwaperPtr swaper = swapers[index].make();
            // The list has to be in place before the visit, because the KXB unused swaper gives a
            // step that is not real when T is missing from it.
            swaper->setAllowedPoints(model.allowed);
            model[row.receiver]->acceptDouble(model[row.argument], *swaper);
            clientCommunication::StepPtr step = swaper->getStep();
            // For a pair point against an unpaired point the first two swapers build nothing, so
            // the step read here is the fake one they started with. A reused swaper would show the
            // step of an earlier row.
            EXPECT_EQ(kindOf(step), row.expected[index].kind);
            EXPECT_EQ(step->toString(), row.expected[index].text);
            EXPECT_EQ(step->isReal(), kindOf(step) != "Fake");
        }
    }
}

TEST(Swapers, StartWithAFakeStep)
{
    for (const SwaperMaker& maker : swapers) {
        SCOPED_TRACE(maker.name);
        clientCommunication::StepPtr step = maker.make()->getStep();
        EXPECT_EQ(kindOf(step), "Fake");
        EXPECT_FALSE(step->isReal());
        EXPECT_EQ(step->getGain().getLength(), 0.0);
    }
}

TEST(Swapers, AVisitThatBuildsNothingKeepsThePreviousStep)
{
    for (const SwaperMaker& maker : {swapers[0], swapers[1]}) {
        SCOPED_TRACE(maker.name);
        SwaperTestModel model;
        SwaperPtr swaper = maker.make();
        model["X"]->acceptDouble(model["Y"], *swaper);
        const clientCommunication::StepPtr previous = swaper->getStep();
        model["X"]->acceptDouble(model["PY"], *swaper);
        // This compares pointers, so a newly built step with the same text would fail.
        EXPECT_EQ(swaper->getStep(), previous);
        model["PX"]->acceptDouble(model["Y"], *swaper);
        EXPECT_EQ(swaper->getStep(), previous);
    }
}

TEST(Swapers, APairToSimpleStepWithoutPartnerIsKeptAndNotReal)
{
    for (const SwaperMaker& maker : {swapers[2], swapers[3]}) {
        SCOPED_TRACE(maker.name);
        SwaperTestModel model;
        SwaperPtr swaper = maker.make();
        swaper->setAllowedPoints(model.allowed);
        model["X"]->acceptDouble(model["Y"], *swaper);
        const clientCommunication::StepPtr previous = swaper->getStep();
        // The candidates go after the first visit has left a step, so the next visit finds no
        // partner for X. Its step still replaces the previous one, unlike a visit that builds
        // nothing.
        model.model.checker()->candidates.clear();
        model["X"]->acceptDouble(model["Y1"], *swaper);
        const clientCommunication::StepPtr step = swaper->getStep();
        EXPECT_NE(step, previous);
        EXPECT_FALSE(step->isReal());
    }
}

TEST(Swapers, OnlyTheKXBUnusedSwaperTakesAllowedPoints)
{
    struct Case {
        SwaperMaker maker;
        bool real;
    };
    // The caller empties its list after handing it over.
    for (const Case& row : {Case{swapers[2], true}, Case{swapers[3], false}}) {
        SCOPED_TRACE(row.maker.name);
        SwaperTestModel model;
        SwaperPtr swaper = row.maker.make();
        swaper->setAllowedPoints(model.allowed);
        // Emptying the list before the visit shows who reads it: the KXB unused swaper shares it
        // and finds T gone, while the other still gets a real step from the checker's candidates.
        model.allowed->clear();
        model["X"]->acceptDouble(model["Y1"], *swaper);
        EXPECT_EQ(swaper->getStep()->isReal(), row.real);
    }
}

}  // namespace
}  // namespace swapLogic
}  // namespace dtwst2
