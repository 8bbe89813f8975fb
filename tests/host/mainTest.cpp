// The program as a user runs it: a model file in, status, standard output and standard error
// out.
#include "utilities/strings.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const usage =
    "usage: detwist [--trace] MODEL.json\n"
    "  --trace     print the record of every callback and step instead of a summary\n"
    "  --version   print the library's version and exit\n"
    "  -h, --help  print this usage and exit\n";

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// The word as one shell word: it's => 'it'\''s'.
std::string shellWord(const std::string& word)
{
    std::string result = "'";
    for (char c : word) {
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return result + "'";
}

// The words as the shell line would show them, for the trace of a failing case.
std::string joined(const std::vector<std::string>& words)
{
    std::string line;
    utilities::join(&line, words, ' ');
    return line;
}

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The warnings as the program writes them on standard error, each after the model file's path.
std::string warningLines(const std::string& path, const std::vector<std::string>& warnings)
{
    std::string lines;
    for (const std::string& warning : warnings) {
        lines += path + ": " + warning + "\n";
    }
    return lines;
}

class DetwistProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/detwist-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        directory = pattern;
    }

    void TearDown() override { std::system(("rm -rf " + shellWord(directory)).c_str()); }

    // Writes text as the model file and answers its path.
    std::string writeModel(const std::string& text, const std::string& name = "model.json")
    {
        const std::string path = directory + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Runs the program with its standard output to a file in the directory, or to outPath.
    Outcome run(const std::vector<std::string>& arguments, const std::string& outPath = "")
    {
        return runWith("", arguments, outPath);
    }

    // The same with the environment's words, "NAME=value ...", set for the program alone.
    Outcome runWith(const std::string& environment, const std::vector<std::string>& arguments,
                    const std::string& outPath = "")
    {
        const std::string out = outPath.empty() ? directory + "/out" : outPath;
        const std::string err = directory + "/err";
        std::string command = environment + " " + shellWord(DETWIST_PROGRAM);
        for (const std::string& argument : arguments) {
            command += " " + shellWord(argument);
        }
        command += " >" + shellWord(out) + " 2>" + shellWord(err);
        Outcome outcome;
        const int status = std::system(command.c_str());
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        outcome.out = outPath.empty() ? readFile(out) : "";
        outcome.err = readFile(err);
        return outcome;
    }

    // The trace, and on standard error the warnings, each after the model file's path.
    void expectTrace(const std::string& model, const std::string& trace,
                     const std::vector<std::string>& warnings = {})
    {
        const std::string path = writeModel(model);
        const Outcome outcome = run({"--trace", path});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.err, warningLines(path, warnings));
        EXPECT_EQ(outcome.out, trace);
    }

    std::string directory;
};

// text with the first occurrence of from replaced by to.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    return text.replace(text.find(from), from.size(), to);
}

// Three wires from U1 (A1, A2, A3 at y 0) to J1 (1, 2, 3 at y 10), each to the mirrored pin, so
// that every two of them cross; extra is spliced into U1 (a checker), runExtra into the run.
std::string tinyModel(const std::string& extra = "", const std::string& runExtra = "",
                      const std::string& flavour = "fpga")
{
    return R"({"model": "tiny", "flavour": ")" + flavour + R"(", "components": [
      {"name": "U1", "nets": ["N1", "N2", "N3"],
       "points": [{"name": "A1", "x": 0, "y": 0, "net": "N1"},
                  {"name": "A2", "x": 10, "y": 0, "net": "N2"},
                  {"name": "A3", "x": 20, "y": 0, "net": "N3"}])" + extra + R"(},
      {"name": "J1", "points": [{"name": "1", "x": 0, "y": 10}, {"name": "2", "x": 10, "y": 10},
                                {"name": "3", "x": 20, "y": 10}]}],
     "connections": [[["U1", "A1"], ["J1", "3"]], [["U1", "A2"], ["J1", "2"]],
                     [["U1", "A3"], ["J1", "1"]]],
     "runs": [{"requests": {"U1": [{"points": ["A1", "A2", "A3"]}]})" + runExtra + "}]}";
}

// Worked out by hand from the engine's rules. The pivots are A2 and J2, so the first exchange
// is A2 with itself (recorded, not announced); the upper half A1/J1 exchanges A1 with A3; the
// lower half A3/J3 is then solved by A3 with itself. Every empty half costs a cancel poll.
const char* const untangledTrace =
    "statistics length=54 crossings=3\n"
    "run 1\n"
    "useUnusedPoints -> no\n"
    "isCancelled -> no\n"
    "U1: isStepAllowed CSimpleSwapStep: UN_PROCESSED S1: N2 A2 S2: N2 A2 -> yes\n"
    "isCancelled -> no\n"
    "U1: isStepAllowed CSimpleSwapStep: UN_PROCESSED S1: N1 A1 S2: N3 A3 -> yes\n"
    "U1: notifyStepApplied CSimpleSwapStep: Processed S1: N3 A1 S2: N1 A3\n"
    "isCancelled -> no\n"
    "isCancelled -> no\n"
    "isCancelled -> no\n"
    "U1: isStepAllowed CSimpleSwapStep: UN_PROCESSED S1: N1 A3 S2: N1 A3 -> yes\n"
    "isCancelled -> no\n"
    "isCancelled -> no\n"
    "result 1 -> true\n"
    "statistics length=30 crossings=0\n"
    "steps 3\n"
    "step 1: CSimpleSwapStep: Processed S1: N2 A2 S2: N2 A2\n"
    "  change N2 A2 A2\n"
    "  change N2 A2 A2\n"
    "step 2: CSimpleSwapStep: Processed S1: N3 A1 S2: N1 A3\n"
    "  change N3 A1 A3\n"
    "  change N1 A3 A1\n"
    "step 3: CSimpleSwapStep: Processed S1: N1 A3 S2: N1 A3\n"
    "  change N1 A3 A3\n"
    "  change N1 A3 A3\n";

// With A3 locked the exchange of A1 with A3 is refused and the upper half A1/J1 fails, so A2
// with itself is taken back (silently: it is not valid) and its entry dropped. The divider's
// candidates, both of gain 4, come in the order of the second ends J3, J1: A1 with A2 is
// allowed; its upper half A1/J1,J2 refuses A1 with A3 again and takes A1 with itself instead.
const char* const lockedTrace =
    "statistics length=54 crossings=3\n"
    "run 1\n"
    "useUnusedPoints -> no\n"
    "isCancelled -> no\n"
    "U1: isStepAllowed CSimpleSwapStep: UN_PROCESSED S1: N2 A2 S2: N2 A2 -> yes\n"
    "isCancelled -> no\n"
    "U1: isStepAllowed CSimpleSwapStep: UN_PROCESSED S1: N1 A1 S2: N3 A3 -> no\n"
    "useCounterpartSteps -> no\n"
    "U1: isStepAllowed CSimpleSwapStep: UN_PROCESSED S1: N1 A1 S2: N2 A2 -> yes\n"
    "U1: notifyStepApplied CSimpleSwapStep: Processed S1: N2 A1 S2: N1 A2\n"
    "isCancelled -> no\n"
    "U1: isStepAllowed CSimpleSwapStep: UN_PROCESSED S1: N2 A1 S2: N3 A3 -> no\n"
    "useCounterpartSteps -> no\n"
    "U1: isStepAllowed CSimpleSwapStep: UN_PROCESSED S1: N2 A1 S2: N2 A1 -> yes\n"
    "isCancelled -> no\n"
    "isCancelled -> no\n"
    "isCancelled -> no\n"
    "result 1 -> true\n"
    "statistics length=50 crossings=2\n"
    "steps 2\n"
    "step 1: CSimpleSwapStep: Processed S1: N2 A1 S2: N1 A2\n"
    "  change N2 A1 A2\n"
    "  change N1 A2 A1\n"
    "step 2: CSimpleSwapStep: Processed S1: N2 A1 S2: N2 A1\n"
    "  change N2 A1 A1\n"
    "  change N2 A1 A1\n";

// The KXB flavour builds the exchange the other way round and announces every step it commits.
const char* const kxbTrace =
    "statistics length=54 crossings=3\n"
    "run 1\n"
    "useUnusedPoints -> no\n"
    "isCancelled -> no\n"
    "U1: isStepAllowed CSimpleSwapStep: UN_PROCESSED S1: N2 A2 S2: N2 A2 -> yes\n"
    "U1: notifyStepApplied CSimpleSwapStep: Processed S1: N2 A2 S2: N2 A2\n"
    "isCancelled -> no\n"
    "U1: isStepAllowed CSimpleSwapStep: UN_PROCESSED S1: N3 A3 S2: N1 A1 -> yes\n"
    "U1: notifyStepApplied CSimpleSwapStep: Processed S1: N1 A3 S2: N3 A1\n"
    "isCancelled -> no\n"
    "isCancelled -> no\n"
    "isCancelled -> no\n"
    "U1: isStepAllowed CSimpleSwapStep: UN_PROCESSED S1: N1 A3 S2: N1 A3 -> yes\n"
    "U1: notifyStepApplied CSimpleSwapStep: Processed S1: N1 A3 S2: N1 A3\n"
    "isCancelled -> no\n"
    "isCancelled -> no\n"
    "result 1 -> true\n"
    "statistics length=30 crossings=0\n"
    "steps 3\n"
    "step 1: CSimpleSwapStep: Processed S1: N2 A2 S2: N2 A2\n"
    "  change N2 A2 A2\n"
    "  change N2 A2 A2\n"
    "step 2: CSimpleSwapStep: Processed S1: N1 A3 S2: N3 A1\n"
    "  change N1 A3 A1\n"
    "  change N3 A1 A3\n"
    "step 3: CSimpleSwapStep: Processed S1: N1 A3 S2: N1 A3\n"
    "  change N1 A3 A3\n"
    "  change N1 A3 A3\n";

// The second poll cancels: the first exchange stays applied and recorded.
const char* const cancelledTrace =
    "statistics length=54 crossings=3\n"
    "run 1\n"
    "useUnusedPoints -> no\n"
    "isCancelled -> no\n"
    "U1: isStepAllowed CSimpleSwapStep: UN_PROCESSED S1: N2 A2 S2: N2 A2 -> yes\n"
    "isCancelled -> yes\n"
    "result 1 -> false\n"
    "statistics length=54 crossings=3\n"
    "steps 1\n"
    "step 1: CSimpleSwapStep: Processed S1: N2 A2 S2: N2 A2\n"
    "  change N2 A2 A2\n"
    "  change N2 A2 A2\n";

TEST_F(DetwistProgram, TracesATinyModelAsWorkedOutByHand)
{
    const struct {
        const char* what;
        std::string model;
        const char* trace;
        std::vector<std::string> warnings;
    } cases[] = {
        {"untangled", tinyModel(), untangledTrace, {}},
        {"one point locked", tinyModel(R"(, "checker": {"locked": ["A3"]})"), lockedTrace, {}},
        {"KXB flavour", tinyModel("", "", "kxb"), kxbTrace, {}},
        {"cancelled at the second poll", tinyModel("", R"(, "cancelAfterPolls": 1)"),
         cancelledTrace, {}},
        {"requests naming what the model lacks",
         replaced(tinyModel(), R"("A3"]}]})", R"("B99", "A3", "B\u001b[2J"]}], "U9": []})"),
         untangledTrace,
         {"runs[0].requests.U1[0].points[2]: warning: component 'U1' has no point 'B99' (skipped)",
          "runs[0].requests.U1[0].points[4]: warning: component 'U1' has no point "
          "'B\\u001b[2J' (skipped)",
          "runs[0].requests.U9: warning: no component 'U9' (skipped)"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        expectTrace(row.model, row.trace, row.warnings);
    }
}

// One wire from A1 to J1 at (20, 10); of the unused pins A2 (10, 0) and A3 (20, 0) the checker
// calls A3 unusable, so the unused-point pass moves the net onto A2; its second round keeps it.
const char* const unusableModel = R"({"components": [
  {"name": "U1", "nets": ["N1"],
   "points": [{"name": "A1", "x": 0, "y": 0, "net": "N1"}, {"name": "A2", "x": 10, "y": 0},
              {"name": "A3", "x": 20, "y": 0}],
   "checker": {"unusable": ["A3"]}},
  {"name": "J1", "points": [{"name": "1", "x": 20, "y": 10}]}],
 "connections": [[["U1", "A1"], ["J1", "1"]]],
 "runs": [{"requests": {"U1": [{"points": ["A1"], "isDiffOnly": true}]}, "useUnusedPoints": true}]})";

const char* const unusableTrace =
    "statistics length=22 crossings=0\n"
    "run 1\n"
    "useUnusedPoints -> yes\n"
    "U1: isPointUsable A2 -> yes\n"
    "U1: isPointUsable A3 -> no\n"
    "isCancelled -> no\n"
    "U1: isStepAllowed CSimpleSwapStep: UN_PROCESSED S1: N1 A1 S2:  A2 -> yes\n"
    "U1: notifyStepApplied CSimpleSwapStep: UN_PROCESSED S1: N1 A1 S2:  A2\n"
    "U1: isPointUsable A1 -> yes\n"
    "U1: isPointUsable A3 -> no\n"
    "isCancelled -> no\n"
    "isCancelled -> no\n"
    "U1: isStepAllowed CSimpleSwapStep: UN_PROCESSED S1: N1 A2 S2: N1 A2 -> yes\n"
    "isCancelled -> no\n"
    "isCancelled -> no\n"
    "result 1 -> true\n"
    "statistics length=14 crossings=0\n"
    "steps 1\n"
    "step 1: CSimpleSwapStep: Processed S1: N1 A2 S2: N1 A2\n"
    "  change N1 A2 A2\n"
    "  change N1 A2 A2\n";

// The pair P1, P2 is wired to J1 far to the right, above the unused pins Q1 and Q2; the checker
// names Q2 as the partner of Q1, so the pair moves onto Q1, Q2 (announced before it is made).
const char* const pairModel = R"({"components": [
  {"name": "U1", "nets": ["DP_P", "DP_N", "DP"],
   "points": [{"name": "P1", "x": 0, "y": 0, "net": "DP_P"},
              {"name": "P2", "x": 10, "y": 0, "net": "DP_N"},
              {"name": "Q1", "x": 40, "y": 0}, {"name": "Q2", "x": 50, "y": 0}],
   "pairs": [{"first": "P1", "second": "P2", "net": "DP"}],
   "checker": {"partners": {"Q1": [[1, "Q2"]]}}},
  {"name": "J1", "points": [{"name": "1", "x": 40, "y": 10}, {"name": "2", "x": 50, "y": 10}]}],
 "connections": [[["U1", "P1"], ["J1", "1"]], [["U1", "P2"], ["J1", "2"]]],
 "runs": [{"requests": {"U1": [{"points": ["P1"], "isDiffOnly": true}]}, "useUnusedPoints": true}]})";

const char* const pairTrace =
    "statistics length=82 crossings=0\n"
    "run 1\n"
    "useUnusedPoints -> yes\n"
    "U1: isPointUsable Q1 -> yes\n"
    "U1: isPointUsable Q2 -> yes\n"
    "isCancelled -> no\n"
    "U1: isStepAllowed CPairToSimpleStep: UN_PROCESSED S1: DP P1 P2 S2: NO P2: Q1 Q2 -> yes\n"
    "U1: notifyStepApplied CPairToSimpleStep: UN_PROCESSED S1: DP P1 P2 S2: NO P2: Q1 Q2\n"
    "U1: isPointUsable P1 -> yes\n"
    "U1: isPointUsable P2 -> yes\n"
    "isCancelled -> no\n"
    "isCancelled -> no\n"
    "U1: isStepAllowed CStrictPairSwapStep: UN_PROCESSED S1: DP Q1 Q2 S2: DP Q1 Q2 -> yes\n"
    "isCancelled -> no\n"
    "isCancelled -> no\n"
    "result 1 -> true\n"
    "statistics length=20 crossings=0\n"
    "steps 1\n"
    "step 1: CStrictPairSwapStep: Processed S1: DP Q1 Q2 S2: DP Q1 Q2\n"
    "  change DP Q1 Q1\n"
    "  change DP Q2 Q2\n"
    "  change DP Q1 Q1\n"
    "  change DP Q2 Q2\n";

TEST_F(DetwistProgram, TracesTheUnusedPointPassAsWorkedOutByHand)
{
    const struct {
        const char* what;
        const char* model;
        const char* trace;
    } cases[] = {
        {"an unusable pin", unusableModel, unusableTrace},
        {"a pair onto a partner", pairModel, pairTrace},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        expectTrace(row.model, row.trace);
    }
}

// The line of the summary that gives a run's length and crossings before and after.
std::string summaryStatistics(const std::string& summary, int run)
{
    const std::string heading = "\nrun " + std::to_string(run) + ": ";
    const std::size_t start = summary.find("  length ", summary.find(heading));
    return summary.substr(start, summary.find('\n', start) - start);
}

// "length=30 crossings=0" of the trace's statistics after run N.
std::string traceStatistics(const std::string& trace, int run)
{
    const std::string marker = "result " + std::to_string(run) + " -> ";
    const std::size_t start = trace.find("statistics ", trace.find(marker));
    return trace.substr(start + 11, trace.find('\n', start) - start - 11);
}

// "length 54 -> 30, crossings 3 -> 0" => "length=30 crossings=0".
std::string finalStatistics(const std::string& summaryLine)
{
    std::istringstream words(summaryLine);
    std::string word, lengthBefore, arrow, lengthAfter, crossingsWord, crossingsBefore,
        crossingsAfter;
    words >> word >> lengthBefore >> arrow >> lengthAfter >> crossingsWord >> crossingsBefore >>
        arrow >> crossingsAfter;
    lengthAfter.pop_back();  // its comma
    return "length=" + lengthAfter + " crossings=" + crossingsAfter;
}

TEST_F(DetwistProgram, SummaryAndTraceComeFromTheSameRun)
{
    const std::string examples[] = {std::string(DETWIST_EXAMPLES) + "/fpga-bank.json",
                                    std::string(DETWIST_EXAMPLES) + "/large-board.json",
                                    writeModel(tinyModel(R"(, "checker": {"locked": ["A3"]})"))};
    for (const std::string& model : examples) {
        SCOPED_TRACE(model);
        const Outcome trace = run({"--trace", model});
        const Outcome summary = run({model});
        ASSERT_EQ(trace.status, 0);
        ASSERT_EQ(summary.status, 0);
        EXPECT_EQ(summary.err, "");
        EXPECT_EQ(finalStatistics(summaryStatistics(summary.out, 1)), traceStatistics(trace.out, 1));
        EXPECT_EQ(run({"--trace", model}).out, trace.out) << "a second run traces the same";
    }
}

// Two crossing wires between the four corners of the coordinate range: every distance
// saturates, so only the crossing tells the exchange apart.
const char* const cornersModel = R"({"components":[{"name":"U1","nets":["A","B"],"points":[
  {"name":"P1","x":-2147483648,"y":-2147483648,"net":"A"},
  {"name":"P2","x":2147483647,"y":-2147483648,"net":"B"}]},
 {"name":"J1","points":[{"name":"1","x":-2147483648,"y":2147483647},
                        {"name":"2","x":2147483647,"y":2147483647}]}],
 "connections":[[["U1","P1"],["J1","2"]],[["U1","P2"],["J1","1"]]],
 "runs":[{"requests":{"U1":[{"points":["P1","P2"]}]}}]})";

TEST_F(DetwistProgram, UntanglesWiresBetweenTheCornersOfTheCoordinateRange)
{
    for (const char* flavour : {"fpga", "kxb"}) {
        SCOPED_TRACE(flavour);
        const std::string model =
            replaced(cornersModel, "{", std::string(R"({"flavour":")") + flavour + "\",");
        const Outcome outcome = run({writeModel(model)});
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.err, "");
        EXPECT_EQ(summaryStatistics(outcome.out, 1),
                  "  length 4294967294 -> 4294967294, crossings 1 -> 0");
    }
}

// The summary tells when a connection is longer than the library counts: here one of
// 2147483647 units, which is counted as it is, or of one unit more.
TEST_F(DetwistProgram, TellsOfConnectionsLongerThanTheCountedRange)
{
    const std::string line =
        "\n  lengths: at least one connection is longer than 2147483647 units and is counted as "
        "that\n";
    for (const char* start : {"0", "-1"}) {
        SCOPED_TRACE(start);
        const std::string model = std::string(R"({"components": [
            {"name": "U1", "points": [{"name": "A", "x": )") + start + R"(, "y": 0}]},
            {"name": "J1", "points": [{"name": "1", "x": 2147483647, "y": 0}]}],
          "connections": [[["U1", "A"], ["J1", "1"]]], "runs": [{}]})";
        const Outcome outcome = run({writeModel(model)});
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.out.find(line) != std::string::npos, std::string(start) == "-1")
            << outcome.out;
    }
}

TEST_F(DetwistProgram, RefusesBadInputBeforeBuildingAnything)
{
    const struct {
        const char* what;
        std::string model;
        const char* message;
    } cases[] = {
        {"not JSON", "{\"components\": [}",
         ": line 1, column 17: not JSON: syntax error while parsing value - unexpected '}'; "
         "expected '[', '{', or a literal\n"},
        {"wrong shape", "{\"components\": {}}",
         ": components: expected an array, found object\n"},
        {"wrong type", replaced(tinyModel(), "\"x\": 10", "\"x\": \"10\""),
         ": components[0].points[1].x: expected an integer, found string\n"},
        {"unknown net", replaced(tinyModel(), "\"N3\"}", "\"N4\"}"),
         ": components[0].points[2].net: unknown net 'N4'\n"},
        {"net index out of range", replaced(tinyModel(), "\"N3\"}", "3}"),
         ": components[0].points[2].net: net index 3 is outside the net table of 3 nets\n"},
        {"duplicate component", replaced(tinyModel(), "\"J1\"", "\"U1\""),
         ": components[1].name: duplicate component name 'U1'\n"},
        {"duplicate point key", replaced(tinyModel(), "\"A3\"", "\"A1\""),
         ": components[0].points[2]: duplicate point key 'A1'\n"},
        {"pair member", tinyModel(R"(, "pairs": [{"first": "A1", "second": "A4"}])"),
         ": components[0].pairs[0].second: component 'U1' has no point 'A4'\n"},
        {"connection end", replaced(tinyModel(), "\"3\"]]", "\"9\"]]"),
         ": connections[0]: component 'J1' has no point '9'\n"},
        {"checker name", tinyModel(R"(, "checker": {"partners": {"A1": [[1, "Z"]]}})"),
         ": components[0].checker.partners.A1[0][1]: component 'U1' has no point 'Z'\n"},
        {"unknown flavour", R"({"flavour": "FPGA", "components": []})",
         ": flavour: unknown flavour 'FPGA' (expected \"fpga\" or \"kxb\")\n"},
        {"control character in a net name",
         replaced(tinyModel(), "\"N2\", ", "\"D 0\\nstep 99: fake\", "),
         ": components[0].nets[1]: a name must not hold a control character (U+000A)\n"},
        {"next line in a net name",
         replaced(tinyModel(), "\"N2\", ", "\"D 0\\u0085step 99: fake\", "),
         ": components[0].nets[1]: a name must not hold a control character (U+0085)\n"},
        {"line separator in an unknown name, printed escaped",
         replaced(tinyModel(), "\"3\"]]", "\"3\\u2028x\xe2\x80\xa9\"]]"),
         ": connections[0]: component 'J1' has no point '3\\u2028x\\u2029'\n"},
        {"control character in an unknown name, printed escaped",
         replaced(tinyModel(), "\"3\"]]", "\"3\\n\\t\\u0007\"]]"),
         ": connections[0]: component 'J1' has no point '3\\n\\t\\u0007'\n"},
        {"connection from a point to itself",
         replaced(tinyModel(), "[\"J1\", \"3\"]", "[\"U1\", \"A1\"]"),
         ": connections[0]: connects point 'A1' of component 'U1' to itself\n"},
        {"coordinate beyond the range", replaced(tinyModel(), "\"x\": 10", "\"x\": 1e20"),
         ": components[0].points[1].x: 1e20 is outside the signed 32-bit range\n"},
        {"NUL after a syntax error", std::string("{,\n") + '\0',
         ": line 1, column 2: not JSON: syntax error while parsing object key - unexpected ','; "
         "expected string literal\n"},
        // Messages are written escaped as in JSON, so that two names that differ never print
        // alike, and bytes that are not UTF-8 as \xFF; a number is quoted as the file writes it.
        {"a backslash in an unknown name", replaced(tinyModel(), "\"3\"]]", "\"3\\\\n\"]]"),
         ": connections[0]: component 'J1' has no point '3\\\\n'\n"},
        {"a line feed in an unknown name", replaced(tinyModel(), "\"3\"]]", "\"3\\n\"]]"),
         ": connections[0]: component 'J1' has no point '3\\n'\n"},
        {"a byte that is not UTF-8", "{\"components\": [{\"name\": \"U\xff\"}]}",
         ": line 1, column 28: not JSON: syntax error while parsing value - invalid string: "
         "ill-formed UTF-8 byte; last read: '\"U\\xFF'\n"},
        {"a valid multibyte name", replaced(tinyModel(), "\"3\"]]", "\"\xc3\xa9\\u00e9\"]]"),
         ": connections[0]: component 'J1' has no point '\xc3\xa9\xc3\xa9'\n"},
        {"a number beyond 64 bits",
         replaced(tinyModel(), "\"x\": 10", "\"x\": 99999999999999999999"),
         ": components[0].points[1].x: 99999999999999999999 is outside the signed 32-bit range\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const std::string path = writeModel(row.model);
        const Outcome outcome = run({path});
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, path + row.message);
    }
}

TEST_F(DetwistProgram, RefusesAnUnreadableFileAndAWrongCommandLine)
{
    const std::string missing = directory + "/missing.json";
    const Outcome unreadable = run({"--trace", missing});
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_EQ(unreadable.out, "");
    EXPECT_EQ(unreadable.err, missing + ": cannot be read: No such file or directory\n");

    const std::string model = writeModel(tinyModel());
    const struct {
        std::vector<std::string> arguments;
        std::string fault;
    } wrongLines[] = {
        {{}, "no model file given"},
        {{"--trace"}, "no model file given"},
        {{"--verbose", model}, "unknown option '--verbose'"},
        {{"--bogus", model}, "unknown option '--bogus'"},
        {{"-x", model}, "unknown option '-x'"},
        {{"--"}, "no model file given"},
        {{"--trace", "--"}, "no model file given"},
        {{"--", model, "--trace"}, "more than one model file: '" + model + "', '--trace'"},
        {{"--", "--", model}, "more than one model file: '--', '" + model + "'"},
        {{model, "--trace"}, "option '--trace' after the model file"},
        {{"--trace", "--trace", model}, "option '--trace' given twice"},
        {{model, "other.json"}, "more than one model file: '" + model + "', 'other.json'"},
        {{"--trace", model, "--x\ny"}, "unknown option '--x\\ny'"},
    };
    for (const auto& row : wrongLines) {
        SCOPED_TRACE(joined(row.arguments));
        const Outcome outcome = run(row.arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "detwist: " + row.fault + "\n" + usage);
    }
}

// After "--" every argument is a file, an option's name too.
TEST_F(DetwistProgram, TakesADoubleDashAsTheEndOfTheOptions)
{
    const std::string model = writeModel(tinyModel());
    const Outcome summary = run({model});
    const Outcome trace = run({"--trace", model});
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        {{"--", model}, 0, summary.out, ""},
        {{"--trace", "--", model}, 0, trace.out, ""},
        {{"--", "-h"}, 2, "", "-h: cannot be read: No such file or directory\n"},
        {{"--", "--version"}, 2, "", "--version: cannot be read: No such file or directory\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(joined(row.arguments));
        const Outcome outcome = run(row.arguments);
        EXPECT_EQ(outcome.status, row.status);
        EXPECT_EQ(outcome.out, row.out);
        EXPECT_EQ(outcome.err, row.err);
    }
}

// Output that cannot be written fails the program with the reason, whether it fails in the
// run (a trace larger than any buffer) or only as the program ends.
TEST_F(DetwistProgram, ReportsOutputThatCannotBeWritten)
{
    const std::string model = writeModel(tinyModel());
    const std::string largeBoard = std::string(DETWIST_EXAMPLES) + "/large-board.json";
    const std::vector<std::string> lines[] = {
        {"--help"}, {model}, {"--trace", model}, {"--trace", largeBoard}};
    for (const std::vector<std::string>& arguments : lines) {
        SCOPED_TRACE(joined(arguments));
        const Outcome outcome = run(arguments, "/dev/full");
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, "detwist: cannot write the output: No space left on device\n");
    }
}

// Asked for help anywhere on the line, the program prints only the usage and runs nothing.
TEST_F(DetwistProgram, PrintsTheUsageWhenAskedForHelp)
{
    const std::string model = writeModel(tinyModel());
    const std::vector<std::string> helpLines[] = {
        {"--help"}, {"-h"}, {"--trace", "-h"}, {model, "--help"}, {"--verbose", "-h", model}};
    for (const std::vector<std::string>& arguments : helpLines) {
        SCOPED_TRACE(joined(arguments));
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, usage);
        EXPECT_EQ(outcome.err, "");
    }
}

TEST_F(DetwistProgram, PrintsTheVersionWhenAskedForIt)
{
    const std::string model = writeModel(tinyModel());
    const std::vector<std::string> versionLines[] = {{"--version"}, {"--trace", "--version", model}};
    for (const std::vector<std::string>& arguments : versionLines) {
        SCOPED_TRACE(joined(arguments));
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, "detwist " DETWIST_VERSION "\n");
        EXPECT_EQ(outcome.err, "");
    }
}

// The sanitizers reserve more address space than any such limit.
#if !defined(__SANITIZE_ADDRESS__)
// Out of memory while the file is read or while it is parsed, the program says so and fails.
TEST_F(DetwistProgram, ReportsRunningOutOfMemory)
{
    const std::string name(60 * 1000 * 1000, 'x');
    const std::string model =
        writeModel("{\"model\": \"" + name + "\", \"components\": []}");
    const std::string command = "ulimit -v 100000; " + shellWord(DETWIST_PROGRAM) + " " +
                                shellWord(model) + " >/dev/null 2>" + shellWord(directory + "/err");
    const int status = std::system(("bash -c " + shellWord(command)).c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(readFile(directory + "/err"), "detwist: out of memory\n");
}
#endif


// A request for U1 on the second ends of its connections exchanges J1's pins; through J1's pin
// 1, which A2 shares with A3, the search exchanges A3, which nobody requested. Both are warned
// of, and the run goes on as given.
TEST_F(DetwistProgram, WarnsOfWhatARequestReachesAndRunsOn)
{
    const char* const component = R"({"name": "U1", "nets": ["D0", "D1", "D2"],
        "points": [{"name": "A1", "x": 0, "y": 0, "net": "D0"},
                   {"name": "A2", "x": 10, "y": 0, "net": "D1"},
                   {"name": "A3", "x": 20, "y": 0, "net": "D2"}]})";
    const std::string requests = R"("runs": [{"requests": {"U1": [{"points": ["A1", "A2"]}]}}]})";
    const struct {
        const char* what;
        std::string model;
        std::vector<std::string> warnings;
        const char* moves;
    } cases[] = {
        {"the group on the second ends",
         std::string(R"({"components": [)") + component + R"(, {"name": "J1", "nets": ["X1", "X2"],
           "points": [{"name": "1", "x": 0, "y": 40, "net": "X1"},
                      {"name": "2", "x": 10, "y": 40, "net": "X2"}]}],
          "connections": [[["J1", "2"], ["U1", "A1"]], [["J1", "1"], ["U1", "A2"]]], )" +
             requests,
         {"runs[0].requests.U1[0].points[0]: warning: point 'A1' of component 'U1' is the second "
          "end of its first connection (connections[0]); the engine moves the first ends of "
          "connections",
          "runs[0].requests.U1[0].points[1]: warning: point 'A2' of component 'U1' is the second "
          "end of its first connection (connections[1]); the engine moves the first ends of "
          "connections"},
         "    J1: X1 1 -> 2, X2 2 -> 1\n"},
        {"a far pin shared with a point outside the group",
         std::string(R"({"components": [)") + component + R"(, {"name": "J1",
           "points": [{"name": "1", "x": 0, "y": 40}, {"name": "2", "x": 20, "y": 40}]}],
          "connections": [[["U1", "A1"], ["J1", "2"]], [["U1", "A3"], ["J1", "1"]],
                          [["U1", "A2"], ["J1", "1"]]], )" +
             requests,
         {"runs[0].requests.U1[0]: warning: point 'A3' of component 'U1' is outside the group "
          "but shares the far pin '1' of component 'J1' (connections[1]) with point 'A2' of the "
          "group (connections[2]); the search can exchange it through that pin"},
         "    U1: D0 A1 -> A2, D2 A3 -> A1, D1 A2 -> A3\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const std::string path = writeModel(row.model);
        const Outcome outcome = run({path});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.err, warningLines(path, row.warnings));
        EXPECT_NE(outcome.out.find(row.moves), std::string::npos) << outcome.out;
    }
}

// What a model gives twice is warned of on standard error, and the run goes on as given:
// a repeated net name changes nothing, a repeated connection counts twice in the statistics.
TEST_F(DetwistProgram, WarnsOfWhatIsGivenTwiceAndRunsOn)
{
    expectTrace(replaced(tinyModel(), R"("N3"])", R"("N3", "N2"])"), untangledTrace,
                {"components[0].nets[3]: warning: net 'N2' is given twice, first at "
                 "components[0].nets[1] (a reference by name takes the first)"});

    const struct {
        const char* what;
        std::string model;
        const char* warning;
        const char* statistics;
    } cases[] = {
        {"a connection twice",
         replaced(tinyModel(), R"(["J1", "1"]]])", R"(["J1", "1"]], [["J1", "3"], ["U1", "A1"]]])"),
         "connections[3]: warning: the connection of point '3' of component 'J1' to point 'A1' of "
         "component 'U1' is given twice, first at connections[0] (it counts twice in the length "
         "and in the crossings)",
         "statistics length=76 crossings=5\n"},
        {"a point in two groups",
         replaced(tinyModel(), R"("A3"]}])", R"("A3"]}, {"points": ["A3"]}])"),
         "runs[0].requests.U1[1].points[0]: warning: point 'A3' of component 'U1' is named in two "
         "groups of the run, first at runs[0].requests.U1[0].points[2]",
         "statistics length=54 crossings=3\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const std::string path = writeModel(row.model);
        for (const char* option : {"--trace", ""}) {
            SCOPED_TRACE(option);
            std::vector<std::string> arguments = {path};
            if (*option != '\0') {
                arguments.insert(arguments.begin(), option);
            }
            const Outcome outcome = run(arguments);
            EXPECT_EQ(outcome.status, 0);
            EXPECT_EQ(outcome.err, path + ": " + row.warning + "\n");
            if (*option != '\0') {
                EXPECT_EQ(outcome.out.substr(0, outcome.out.find('\n') + 1), row.statistics);
            }
        }
    }
}

#ifdef DETWIST_FAILING_ALLOCATION
// Memory that runs out at one allocation, at points spread over a whole run of the program: it
// either runs as it would have, or says why it failed and exits 1. Out of memory inside a run
// is an error of the engine, told as such and never as crossings that grew.
TEST_F(DetwistProgram, TellsAFailedAllocationAsWhatItIs)
{
    const std::string model = DETWIST_EXAMPLES "/fpga-bank.json";
    const std::string report = directory + "/allocations";
    const auto runFailing = [&](unsigned long failing, const std::string& option) {
        return runWith("DETWIST_FAIL_ALLOCATION=" + std::to_string(failing) +
                           " DETWIST_ALLOCATION_REPORT=" + shellWord(report) +
                           " LD_PRELOAD=" + shellWord(DETWIST_FAILING_ALLOCATION),
                       option.empty() ? std::vector<std::string>{model}
                                      : std::vector<std::string>{option, model});
    };
    const std::string engineError = "the engine stopped on an error inside the run";
    for (const char* option : {"", "--trace"}) {
        SCOPED_TRACE(option);
        const Outcome normal = runFailing(0, option);
        ASSERT_EQ(normal.status, 0);
        unsigned long calls = 0;
        ASSERT_EQ(std::sscanf(readFile(report).c_str(), "calls %lu failed 0", &calls), 1);
        const unsigned long samples = 150;
        std::size_t engineFailures = 0;
        for (unsigned long sample = 1; sample <= samples; ++sample) {
            const unsigned long failing = calls * sample / (samples + 1);
            SCOPED_TRACE("allocation " + std::to_string(failing) + " of " + std::to_string(calls));
            const Outcome outcome = runFailing(failing, option);
            if (outcome.status == 0) {
                EXPECT_EQ(outcome.out, normal.out);
                EXPECT_EQ(outcome.err, normal.err);
                continue;
            }
            EXPECT_EQ(outcome.status, 1) << outcome.err;
            EXPECT_NE(outcome.err, "");
            EXPECT_EQ(outcome.out.find("crossings grew"), std::string::npos) << outcome.out;
            // The summary tells it in the run's line, and both outputs on standard error.
            if (outcome.err.find(engineError) != std::string::npos) {
                ++engineFailures;
                EXPECT_EQ(outcome.out.find(engineError) != std::string::npos, *option == '\0');
            }
        }
        EXPECT_GT(engineFailures, 0u);
    }
}
#endif

}  // namespace

