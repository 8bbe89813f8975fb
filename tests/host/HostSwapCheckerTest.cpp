/*
 * Checks how the checker of one component judges a step and what it writes to the trace. The
 * verdict is drawn from the step's text and, where a rule needs them, its net changes: locked
 * points, the remainder of the text's hash, and the nets of pair members. Questions are put about
 * a fake step that logs the calls made on it, and the verdict is read back from the trace line, so
 * wording and decision are checked together. The order of calls on a step is checked as well, text
 * before changes.
 */
#include "host/HostSwapChecker.h"

#include "host/StepText.h"
#include "host/TracePrinter.h"
#include "tests/host/FakeStep.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using detwist::CheckerRules;
using detwist::HostSwapChecker;
using detwist::testing::FakeStep;
using dtwst2::clientCommunication::NetChange;

NetChange change(const std::string& net, const std::string& newPoint, const std::string& oldPoint)
{
    // The pair in a NetChange holds the new point first and the old one second; swapped, the rows
    // for a locked old and a locked new point would test the wrong side.
    return NetChange(net, std::make_pair(newPoint, oldPoint));
}

class HostSwapCheckerTest : public ::testing::Test {
protected:
    // Asks a checker of the rules about a step and answers the trace line and the calls the
    // checker made on the step.
    std::string ask(const CheckerRules& rules, const boost::shared_ptr<FakeStep>& step)
    {
        HostSwapChecker checker("U1", rules, trace);
        checker.isStepAllowed(step);
        return out.str();
    }

    std::ostringstream out;
    // Declared after out because members are built in order of declaration and the printer is
    // constructed on that stream.
    detwist::TracePrinter trace{out};
};

CheckerRules lockedRules(std::set<std::string> locked)
{
    CheckerRules rules;
    rules.locked = std::move(locked);
    return rules;
}

CheckerRules hashRules(std::uint64_t refuseHash)
{
    CheckerRules rules;
    rules.refuseHash = refuseHash;
    return rules;
}

// The members of the pairs hold DP and DN; with keepPairs false the nets change nothing.
CheckerRules pairRules(bool keepPairs)
{
    CheckerRules rules;
    rules.keepPairs = keepPairs;
    rules.pairMemberNets = {"DP", "DN"};
    return rules;
}

// "a" hashes to 0xe40c292c (even, and 3830196524 = 4 * 957549131), "b" to 0xe70c2de5 (odd).
TEST_F(HostSwapCheckerTest, AnswersByLockedPointsThenByTheHashOfTheText)
{
    // touchesA1 takes a net off A1; movesOntoA1 moves D0 from A3 to A2 and D1 from A2 to A1, so
    // there A1 appears as a new point alone.
    const std::vector<NetChange> touchesA1 = {change("D0", "A2", "A1")};
    const std::vector<NetChange> movesOntoA1 = {change("D0", "A2", "A3"), change("D1", "A1", "A2")};
    // A step is refused when refuseHash divides its hash: 1 divides any hash, while 2^32 exceeds a
    // 32-bit hash and leaves that of "a" as a non-zero remainder. The line feed ending a text is
    // dropped from the trace line and before hashing. With keepPairs the nets in a simple
    // exchange's text count: the row whose first point has no name lists no change of DN, yet is
    // refused. A simple exchange whose text lacks the S1 and S2 parts is refused too.
    const struct {
        const char* what;
        CheckerRules rules;
        const char* text;
        std::vector<NetChange> changes;
        const char* line;
    } cases[] = {
        {"no rules", CheckerRules(), "a\n", touchesA1, "U1: isStepAllowed a -> yes\n"},
        {"old point locked", lockedRules({"A1"}), "b\n", touchesA1, "U1: isStepAllowed b -> no\n"},
        {"new point locked", lockedRules({"A1"}), "b", movesOntoA1, "U1: isStepAllowed b -> no\n"},
        {"other points locked", lockedRules({"A4"}), "b", movesOntoA1,
         "U1: isStepAllowed b -> yes\n"},
        {"hash divisible", hashRules(4), "a\n", touchesA1, "U1: isStepAllowed a -> no\n"},
        {"hash not divisible", hashRules(2), "b\n", touchesA1, "U1: isStepAllowed b -> yes\n"},
        {"hash larger than any text's", hashRules(std::uint64_t(1) << 32), "a", {},
         "U1: isStepAllowed a -> yes\n"},
        {"every step refused", hashRules(1), "b", {}, "U1: isStepAllowed b -> no\n"},
        {"simple exchange moves a member's net", pairRules(true),
         "CSimpleSwapStep: UN_PROCESSED S1: D0 A1 S2: DN A2",
         {change("D0", "A2", "A1"), change("DN", "A1", "A2")},
         "U1: isStepAllowed CSimpleSwapStep: UN_PROCESSED S1: D0 A1 S2: DN A2 -> no\n"},
        {"second point holds a member's net, the first has no name", pairRules(true),
         "CSimpleSwapStep: UN_PROCESSED S1:   S2: DN Q", {change("", "Q", "")},
         "U1: isStepAllowed CSimpleSwapStep: UN_PROCESSED S1:   S2: DN Q -> no\n"},
        {"applied, the first point holds a member's net", pairRules(true),
         "CSimpleSwapStep: Processed S1: DP A1 S2: D0 A2",
         {change("DP", "A1", "A2"), change("D0", "A2", "A1")},
         "U1: isStepAllowed CSimpleSwapStep: Processed S1: DP A1 S2: D0 A2 -> no\n"},
        {"simple exchange of other nets", pairRules(true),
         "CSimpleSwapStep: UN_PROCESSED S1: D0 A1 S2: D1 A2",
         {change("D0", "A2", "A1"), change("D1", "A1", "A2")},
         "U1: isStepAllowed CSimpleSwapStep: UN_PROCESSED S1: D0 A1 S2: D1 A2 -> yes\n"},
        {"a simple exchange's text of another shape", pairRules(true), "CSimpleSwapStep: b",
         touchesA1, "U1: isStepAllowed CSimpleSwapStep: b -> no\n"},
        {"pair exchange moves both members", pairRules(true), "CStrictPairSwapStep: b",
         {change("DP", "A2", "A1")}, "U1: isStepAllowed CStrictPairSwapStep: b -> yes\n"},
        {"pair to simple moves both members", pairRules(true), "CPairToSimpleStep: b",
         {change("DP", "A2", "A1")}, "U1: isStepAllowed CPairToSimpleStep: b -> yes\n"},
        {"pairs not kept", pairRules(false), "CSimpleSwapStep: b", {change("DP", "A2", "A1")},
         "U1: isStepAllowed CSimpleSwapStep: b -> yes\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // The stream is shared by the rows, so it is emptied first; otherwise a row would also see
        // the lines of those before it.
        out.str("");
        EXPECT_EQ(ask(row.rules, boost::shared_ptr<FakeStep>(new FakeStep(row.text, row.changes))),
                  row.line);
    }
    // Guards the hash rows: they rest on these remainders, so a changed hash function shows up
    // here directly.
    EXPECT_EQ(detwist::fnv1a32("a") % 4, 0u);
    EXPECT_EQ(detwist::fnv1a32("b") % 2, 1u);
}

// The text is always taken first; the changes only when points are locked or, with keepPairs,
// for a simple exchange.
TEST_F(HostSwapCheckerTest, TakesTheTextBeforeTheChanges)
{
    boost::shared_ptr<FakeStep> plain(new FakeStep("a"));
    ask(hashRules(3), plain);
    EXPECT_EQ(plain->calls, std::vector<std::string>({"toString"}));

    boost::shared_ptr<FakeStep> locked(new FakeStep("a"));
    // Both rules are set so that the text is needed for the hash and the changes for the lock,
    // which makes their order visible.
    CheckerRules rules = lockedRules({"A9"});
    rules.refuseHash = 3;
    ask(rules, locked);
    EXPECT_EQ(locked->calls, std::vector<std::string>({"toString", "getChanges"}));

    boost::shared_ptr<FakeStep> pair(new FakeStep("CStrictPairSwapStep: a"));
    ask(pairRules(true), pair);
    EXPECT_EQ(pair->calls, std::vector<std::string>({"toString"}));

    boost::shared_ptr<FakeStep> simple(new FakeStep("CSimpleSwapStep: a"));
    ask(pairRules(true), simple);
    EXPECT_EQ(simple->calls, std::vector<std::string>({"toString", "getChanges"}));
}

TEST_F(HostSwapCheckerTest, RecordsNotificationsWithTheStepsText)
{
    HostSwapChecker checker("J1", CheckerRules(), trace);
    checker.notifyStepApplied(boost::shared_ptr<FakeStep>(new FakeStep("CSimpleSwapStep: x\n")));
    checker.notifyStepUndone(boost::shared_ptr<FakeStep>(new FakeStep("CSimpleSwapStep: y\n")));
    // Expected to leave no line in the trace.
    checker.spareNotification(7);
    EXPECT_EQ(out.str(),
              "J1: notifyStepApplied CSimpleSwapStep: x\n"
              "J1: notifyStepUndone CSimpleSwapStep: y\n");
}

}  // namespace
