/*
 * Checks how JSON text becomes a model description: what is refused and with which message, which
 * defaults are filled in, and what is read as given with a warning. Many rows splice a small
 * fragment into a sound model by way of the helpers, so that the place in the message is known. A
 * refusal arrives as a ModelError and ends the reading; warnings are collected in the model,
 * components first, then connections, then runs, and change nothing of what is read. Names are
 * resolved to indexes while reading, which the tests compare with values worked out by hand.
 */
#include "host/ModelReader.h"

#include "host/ModelError.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using detwist::ModelDescription;
using detwist::readModel;

// The message a text is refused with, or "accepted".
std::string refusal(const std::string& text)
{
    try {
        // The model is dropped: a text that can be read counts as accepted, even if it earned
        // warnings. Another kind of exception passes through and fails the test.
        readModel(text);
    } catch (const detwist::ModelError& error) {
        return error.what();
    }
    return "accepted";
}

// A model of one component U1 with nets [CLK, "", D0] and points A1, A2, an unnamed one
// (key !Z0) and A4, in which the part text is spliced: a field of U1, then the top level.
std::string modelWith(const std::string& componentPart, const std::string& topPart = "")
{
    // componentPart goes right after the points array and so must start with a comma or a closing
    // brace; topPart likewise follows the components array. A part may close U1 and open another
    // component, as long as the brackets come out even once the closing ones here are added.
    return R"({"components": [{"name": "U1", "nets": ["CLK", "", "D0"],
                "points": [{"name": "A1", "x": 0, "y": 0}, {"name": "A2", "x": 10, "y": 0},
                           {"x": 20, "y": 0}, {"name": "A4", "x": 30, "y": 0}])" +
           componentPart + "}]" + topPart + "}";
}

// text with the first occurrence of from replaced by to.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // from must occur in text: otherwise find gives npos and std::string::replace throws
    // std::out_of_range, so a mistyped pattern fails loudly instead of testing the unchanged text.
    return text.replace(text.find(from), from.size(), to);
}

// A component whose partners name 40 points, the eighth of them twice.
std::string largeObjectWithDuplicate()
{
    std::string partners;
    // Runs to 40 inclusive, so 41 fields are written: A0 to A39, then index 40 writes A7 a second
    // time, far from the first and after many other names.
    for (int index = 0; index <= 40; ++index) {
        partners += std::string(index == 0 ? "" : ", ") + "\"A" +
                    std::to_string(index == 40 ? 7 : index) + "\": []";
    }
    // U1 lists no points, so the partner names are unknown too; the row expects the duplicate to
    // be reported, which means it must be found before the names are looked up.
    return R"({"components": [{"name": "U1", "checker": {"partners": {)" + partners + "}}}]}";
}

struct RefusalCase {
    const char* what;
    // A std::string, because some rows contain NUL bytes; these are built by adding '\0' as a
    // character, since a plain literal would end at its first NUL.
    std::string text;
    // Compared in full. A syntax error is placed by line and column, both counted from 1, as there
    // is no finished structure to name; other faults are placed by their path, such as
    // components[0].points[1].x, with indexes from 0.
    const char* message;
};

// Among faults in the raw text, the one met first decides the message. A NUL after a finished
// document is refused at its own position, but where a stray comma comes before the NUL, the comma
// at column 2 is reported, and a duplicate field before a NUL wins over it as well. A literal cut
// off by a NUL, tru, is put down to the NUL at column 10 and not to the literal.
TEST(ModelReader, RefusesEachKindOfBadInputNamingThePlace)
{
    // Integers are checked for range before form: -1e20 and -2.50E+10 are called out of range,
    // while 1e3 and 1.0 would fit but are refused for their exponent or fraction. Messages quote a
    // number as written, not as a rounded double. Limits are tested one past the edge: 2147483648,
    // -2147483649 and, for refuseHash, 18446744073709551616. Minus zero counts as 0, so it passes
    // for cancelAfterPolls, whose least value is 0, and fails for refuseHash, whose least value is
    // 1.
    const RefusalCase cases[] = {
        {"not JSON", "{\"components\": [", "line 1, column 17: not JSON: syntax error while "
                                           "parsing value - unexpected end of input; expected "
                                           "'[', '{', or a literal"},
        {"NUL at the end", std::string("{\"components\": []}\n") + '\0',
         "line 2, column 1: not JSON: a NUL byte"},
        {"NUL followed by more text", std::string("{\"components\": []}  ") + '\0' + "garbage",
         "line 1, column 21: not JSON: a NUL byte"},
        {"syntax error before a NUL", std::string("{,\n") + '\0',
         "line 1, column 2: not JSON: syntax error while parsing object key - unexpected ','; "
         "expected string literal"},
        {"duplicate field before a NUL", std::string(R"({"a": 1, "a": 2)") + '\0' + "}",
         "top level: duplicate field 'a'"},
        {"NUL cutting a literal short", std::string(R"({"a": tru)") + '\0' + "e}",
         "line 1, column 10: not JSON: a NUL byte"},
        {"NUL inside a string",
         std::string("{\"components\": [\n  {\"name\": \"U") + '\0' + "\"}]}",
         "line 2, column 14: not JSON: a NUL byte"},
        {"number beyond a double (found by fuzzing)",
         R"({"components": [{"name": "U1", "points": [{"name": "A1", "x": 1e400, "y": 0}]}]})",
         "components[0].points[0].x: number overflow parsing '1e400'"},
        {"number beyond a double at the top", "-1e400", "top level: number overflow parsing '-1e400'"},
        {"not an object", "[]", "top level: expected an object, found array"},
        {"components missing", "{}", "top level: missing field 'components'"},
        {"unknown field", R"({"components": [], "run": []})", "top level: unknown field 'run'"},
        {"duplicate field", R"({"components": [{"name": "U1", "name": "U2"}]})",
         "components[0]: duplicate field 'name'"},
        {"duplicate field after an object",
         R"({"components": [{"name": "U1", "checker": {"partners": {}}, "checker": {}}]})",
         "components[0]: duplicate field 'checker'"},
        {"duplicate field in a large object", largeObjectWithDuplicate(),
         "components[0].checker.partners: duplicate field 'A7'"},
        {"unknown flavour", R"({"flavour": "asic", "components": []})",
         "flavour: unknown flavour 'asic' (expected \"fpga\" or \"kxb\")"},
        {"mistyped name", R"({"components": [{"name": 7}]})",
         "components[0].name: expected a string, found number"},
        {"coordinate with a fraction", replaced(modelWith(""), "\"x\": 10", "\"x\": 1.5"),
         "components[0].points[1].x: expected an integer, found a number with a fraction or an "
         "exponent"},
        {"integral coordinate with a fraction", replaced(modelWith(""), "\"x\": 10", "\"x\": 1.0"),
         "components[0].points[1].x: expected an integer, found a number with a fraction or an "
         "exponent"},
        {"coordinate with an exponent", replaced(modelWith(""), "\"x\": 10", "\"x\": 1e3"),
         "components[0].points[1].x: expected an integer, found a number with a fraction or an "
         "exponent"},
        {"coordinate with an exponent beyond the range",
         replaced(modelWith(""), "\"x\": 10", "\"x\": -1e20"),
         "components[0].points[1].x: -1e20 is outside the signed 32-bit range"},
        {"coordinate beyond 64 bits",
         replaced(modelWith(""), "\"x\": 10", "\"x\": 18446744073709551616"),
         "components[0].points[1].x: 18446744073709551616 is outside the signed 32-bit range"},
        {"coordinate below the range", replaced(modelWith(""), "\"x\": 10", "\"x\": -2147483649"),
         "components[0].points[1].x: -2147483649 is outside the signed 32-bit range"},
        {"coordinate beyond 64 bits, as written",
         replaced(modelWith(""), "\"x\": 10", "\"x\": 99999999999999999999"),
         "components[0].points[1].x: 99999999999999999999 is outside the signed 32-bit range"},
        {"coordinate with a fraction and an exponent, as written",
         replaced(modelWith(""), "\"x\": 10", "\"x\": -2.50E+10"),
         "components[0].points[1].x: -2.50E+10 is outside the signed 32-bit range"},
        {"coordinate after other numbers read as floats, which the reader reads later",
         R"({"components": [{"name": "U1", "checker": {"partners": {"A1": [[1.5, "A1"], [2.50, "A1"]]}},
             "points": [{"name": "A1", "x": -0, "y": 0}, {"name": "A2", "x": 0, "y": 3e10}]}]})",
         "components[0].points[1].y: 3e10 is outside the signed 32-bit range"},
        {"net index minus zero outside the table",
         R"({"components": [{"name": "U1", "points": [{"name": "A1", "x": 0, "y": 0, "net": -0}]}]})",
         "components[0].points[0].net: net index -0 is outside the net table of 0 nets"},
        {"number beyond a double after a closed element",
         R"({"components": [{"name": "U1", "points": [{"name": "A1", "x": 0, "y": 0},
                                                    {"name": "A2", "x": 0, "y": -1e400}]}]})",
         "components[0].points[1].y: number overflow parsing '-1e400'"},
        {"text after the document", R"({"components": []} x)",
         "line 1, column 20: not JSON: syntax error while parsing value - invalid literal; last "
         "read: '\"components\": []} x'; expected end of input"},
        {"empty text", "",
         "line 1, column 1: not JSON: syntax error while parsing value - unexpected end of input; "
         "expected '[', '{', or a literal"},
        {"byte that is not UTF-8, which the reader quotes as it stands",
         "{\"components\": [{\"name\": \"U\xff\"}]}",
         "line 1, column 28: not JSON: syntax error while parsing value - invalid string: "
         "ill-formed UTF-8 byte; last read: '\"U\xff'"},
        {"net index with a fraction",
         replaced(modelWith(""), "\"x\": 10", "\"x\": 10, \"net\": -1.0"),
         "components[0].points[1].net: expected an integer, found a number with a fraction or an "
         "exponent"},
        {"coordinate out of range",
         R"({"components": [{"name": "U1", "points": [{"name": "A1", "x": 0, "y": 2147483648}]}]})",
         "components[0].points[0].y: 2147483648 is outside the signed 32-bit range"},
        {"coordinate missing", R"({"components": [{"name": "U1", "points": [{"name": "A1", "x": 0}]}]})",
         "components[0].points[0]: missing field 'y'"},
        {"net index past the table",
         R"({"components": [{"name": "U1", "nets": ["A", ""], "points": [{"name": "A1", "x": 0, "y": 0, "net": 1}]}]})",
         "components[0].points[0].net: net index 1 is outside the net table of 1 nets"},
        {"net index below -1",
         R"({"components": [{"name": "U1", "points": [{"name": "A1", "x": 0, "y": 0, "net": -2}]}]})",
         "components[0].points[0].net: net index -2 is outside the net table of 0 nets"},
        {"unknown net name",
         R"({"components": [{"name": "U1", "nets": ["A"], "points": [{"name": "A1", "x": 0, "y": 0, "net": "B"}]}]})",
         "components[0].points[0].net: unknown net 'B'"},
        {"empty net name",
         R"({"components": [{"name": "U1", "nets": [""], "points": [{"name": "A1", "x": 0, "y": 0, "net": ""}]}]})",
         "components[0].points[0].net: a net name must not be empty"},
        {"net on an unnamed point",
         R"({"components": [{"name": "U1", "nets": ["A"], "points": [{"x": 0, "y": 0, "net": 0}]}]})",
         "components[0].points[0]: a point without a name cannot have a net"},
        {"control character in a net name",
         R"({"components": [{"name": "U1", "nets": ["D1", "D 0\nstep 99: fake"]}]})",
         "components[0].nets[1]: a name must not hold a control character (U+000A)"},
        {"control character in a point name", replaced(modelWith(""), "\"A2\"", "\"A\\t2\""),
         "components[0].points[1].name: a name must not hold a control character (U+0009)"},
        {"control character in a component name",
         replaced(modelWith(""), "\"U1\"", "\"U\\u001b1\""),
         "components[0].name: a name must not hold a control character (U+001B)"},
        {"delete character in the model name", R"({"model": "b\u007f", "components": []})",
         "model: a name must not hold a control character (U+007F)"},
        {"first C1 control character in a net name",
         R"({"components": [{"name": "U1", "nets": ["D\u0080"]}]})",
         "components[0].nets[0]: a name must not hold a control character (U+0080)"},
        {"next line in a point name", replaced(modelWith(""), "\"A2\"", "\"A\\u00852\""),
         "components[0].points[1].name: a name must not hold a control character (U+0085)"},
        {"last C1 control character, written raw, in the model name",
         "{\"model\": \"b\xc2\x9f\", \"components\": []}",
         "model: a name must not hold a control character (U+009F)"},
        {"line separator in a component name", replaced(modelWith(""), "\"U1\"", "\"U\\u20281\""),
         "components[0].name: a name must not hold a line or paragraph separator (U+2028)"},
        {"paragraph separator, written raw, in a point name",
         replaced(modelWith(""), "\"A2\"", "\"A\xe2\x80\xa9\""),
         "components[0].points[1].name: a name must not hold a line or paragraph separator "
         "(U+2029)"},
        {"the characters next to them taken",
         replaced(replaced(modelWith(""), "\"A2\"", "\"A\\u00a0\\u007e\""), "\"U1\"",
                  "\"U\\u2027\\u202a\""),
         "accepted"},
        {"duplicate point name", replaced(modelWith(""), "\"A4\"", "\"A2\""),
         "components[0].points[3]: duplicate point key 'A2'"},
        {"name taken by a later unnamed point", replaced(modelWith(""), "\"A1\"", "\"!Z0\""),
         "components[0].points[2]: the key '!Z0' generated for this point without a name is the "
         "name of the point at components[0].points[0]"},
        {"name taken by an unnamed point after two others",
         R"({"components": [{"name": "U1", "points": [{"x": 0, "y": 0}, {"x": 1, "y": 0},
             {"name": "!Z2", "x": 2, "y": 0}, {"x": 3, "y": 0}]}]})",
         "components[0].points[3]: the key '!Z2' generated for this point without a name is the "
         "name of the point at components[0].points[2]"},
        {"name taken by an earlier unnamed point", replaced(modelWith(""), "\"A4\"", "\"!Z0\""),
         "components[0].points[3]: name '!Z0' is the key generated for the point without a name "
         "at components[0].points[2]"},
        {"name taken by an earlier point with an empty name",
         replaced(replaced(modelWith(""), "\"A1\"", "\"\""), "\"A4\"", "\"!Z0\""),
         "components[0].points[3]: name '!Z0' is the key generated for the point with an empty "
         "name at components[0].points[0]"},
        {"key of a later point with an empty name taken",
         replaced(replaced(modelWith(""), "\"A1\"", "\"!Z1\""), "\"A4\"", "\"\""),
         "components[0].points[3]: the key '!Z1' generated for this point with an empty name is "
         "the name of the point at components[0].points[0]"},
        {"duplicate component name",
         R"({"components": [{"name": "U1"}, {"name": "J1"}, {"name": "U1"}]})",
         "components[2].name: duplicate component name 'U1'"},
        {"pair member unknown", modelWith(R"(, "pairs": [{"first": "A1", "second": "A9"}])"),
         "components[0].pairs[0].second: component 'U1' has no point 'A9'"},
        {"pair member missing", modelWith(R"(, "pairs": [{"first": "A1"}])"),
         "components[0].pairs[0]: missing field 'second'"},
        {"pair net unknown", modelWith(R"(, "pairs": [{"first": "A1", "second": "A2", "net": "DP"}])"),
         "components[0].pairs[0].net: unknown net 'DP'"},
        {"pair of one point twice", modelWith(R"(, "pairs": [{"first": "A1", "second": "A1"}])"),
         "components[0].pairs[0].second: point 'A1' is already a member of components[0].pairs[0]"},
        {"point in two pairs",
         modelWith(R"(, "pairs": [{"first": "A1", "second": "A2"}, {"first": "A4", "second": "A2"}])"),
         "components[0].pairs[1].second: point 'A2' is already a member of components[0].pairs[0]"},
        {"locked point unknown", modelWith(R"(, "checker": {"locked": ["A1", "A7"]})"),
         "components[0].checker.locked[1]: component 'U1' has no point 'A7'"},
        {"unusable point unknown", modelWith(R"(, "checker": {"unusable": ["A9"]})"),
         "components[0].checker.unusable[0]: component 'U1' has no point 'A9'"},
        {"partner key unknown", modelWith(R"(, "checker": {"partners": {"A3": []}})"),
         "components[0].checker.partners: component 'U1' has no point 'A3'"},
        {"partner name unknown", modelWith(R"(, "checker": {"partners": {"A1": [[1, "A2"], [2, "B"]]}})"),
         "components[0].checker.partners.A1[1][1]: component 'U1' has no point 'B'"},
        {"partner entry malformed", modelWith(R"(, "checker": {"partners": {"A1": [[1]]}})"),
         "components[0].checker.partners.A1[0]: expected an array of 2 elements, found 1"},
        {"refuseHash zero", modelWith(R"(, "checker": {"refuseHash": 0})"),
         "components[0].checker.refuseHash: 0 is below the least value 1"},
        {"refuseHash minus zero", modelWith(R"(, "checker": {"refuseHash": -0})"),
         "components[0].checker.refuseHash: -0 is below the least value 1"},
        {"refuseHash with a fraction", modelWith(R"(, "checker": {"refuseHash": 2.5})"),
         "components[0].checker.refuseHash: expected an integer, found a number with a fraction "
         "or an exponent"},
        {"refuseHash beyond 64 bits", modelWith(R"(, "checker": {"refuseHash": 1e20})"),
         "components[0].checker.refuseHash: 1e20 is above the greatest value "
         "18446744073709551615"},
        {"refuseHash at 2^64", modelWith(R"(, "checker": {"refuseHash": 18446744073709551616})"),
         "components[0].checker.refuseHash: 18446744073709551616 is above the greatest value "
         "18446744073709551615"},
        {"unknown checker field", modelWith(R"(, "checker": {"lockd": []})"),
         "components[0].checker: unknown field 'lockd'"},
        {"connection component unknown",
         modelWith("", R"(, "connections": [[["U1", "A1"], ["U1", "A2"]], [["U1", "A1"], ["J1", "1"]]])"),
         "connections[1]: no component 'J1'"},
        {"connection point unknown", modelWith("", R"(, "connections": [[["U1", "A9"], ["U1", "A2"]]])"),
         "connections[0]: component 'U1' has no point 'A9'"},
        {"connection with one end", modelWith("", R"(, "connections": [[["U1", "A1"]]])"),
         "connections[0]: expected an array of 2 elements, found 1"},
        {"connection from a point to itself",
         modelWith("", R"(, "connections": [[["U1", "A1"], ["U1", "A2"]],
                                            [["U1", "A4"], ["U1", "A4"]]])"),
         "connections[1]: connects point 'A4' of component 'U1' to itself"},
        {"connection from an unnamed point to itself",
         modelWith("", R"(, "connections": [[["U1", "!Z0"], ["U1", "!Z0"]]])"),
         "connections[0]: connects point '!Z0' of component 'U1' to itself"},
        {"connection end mistyped", modelWith("", R"(, "connections": [[["U1", 1], ["U1", "A2"]]])"),
         "connections[0][0][1]: expected a string, found number"},
        {"cancelAfterPolls negative", modelWith("", R"(, "runs": [{"cancelAfterPolls": -1}])"),
         "runs[0].cancelAfterPolls: -1 is below the least value 0"},
        {"cancelAfterPolls negative with a fraction",
         modelWith("", R"(, "runs": [{"cancelAfterPolls": -0.5}])"),
         "runs[0].cancelAfterPolls: -0.5 is below the least value 0"},
        {"cancelAfterPolls minus zero", modelWith("", R"(, "runs": [{"cancelAfterPolls": -0}])"),
         "accepted"},
        {"flag mistyped", modelWith("", R"(, "runs": [{"useUnusedPoints": 1}])"),
         "runs[0].useUnusedPoints: expected true or false, found number"},
        {"group points missing", modelWith("", R"(, "runs": [{"requests": {"U1": [{"isDiffOnly": true}]}}])"),
         "runs[0].requests.U1[0]: missing field 'points'"},
    };
    // The rows on generated keys rest on one counter for points without a name or with an empty
    // one: the first gets !Z0, the next !Z1. A point really named !Z1 clashes with such a key
    // whether it stands before or after, and the message is placed at the later of the two points.
    // Its wording also tells a point without a name from one with an empty name.
    for (const RefusalCase& row : cases) {
        SCOPED_TRACE(row.what);
        // A row of accepted names holds the edges from the other side: U+007E, U+00A0, U+2027 and
        // U+202A lie directly next to refused characters and must be taken.
        EXPECT_EQ(refusal(row.text), row.message);
    }
}

TEST(ModelReader, FillsInTheDefaults)
{
    // Leaves out what may be left out: a component needs a name and a run needs nothing, but
    // components itself is required, as one of the refusal rows shows.
    const ModelDescription model = readModel(R"({"components": [{"name": "U1"}], "runs": [{}]})");
    EXPECT_EQ(model.name, "");
    EXPECT_EQ(model.flavour, detwist::Flavour::fpga);
    // ASSERT ends the test here on a mismatch, since components[0] would be out of bounds in an
    // empty vector; the same goes for the runs below.
    ASSERT_EQ(model.components.size(), 1u);
    EXPECT_TRUE(model.components[0].nets.empty());
    EXPECT_TRUE(model.components[0].points.empty());
    EXPECT_TRUE(model.components[0].checker.locked.empty());
    // Unset rather than 0: the reader refuses 0 for this field, and having no hash rule is told by
    // the missing value.
    EXPECT_FALSE(model.components[0].checker.refuseHash);
    EXPECT_TRUE(model.connections.empty());
    ASSERT_EQ(model.runs.size(), 1u);
    EXPECT_TRUE(model.runs[0].requests.empty());
    EXPECT_FALSE(model.runs[0].options.useUnusedPoints);
    EXPECT_FALSE(model.runs[0].options.useCounterpartSteps);
    // No limit differs from a limit of 0, which cancels at the first poll.
    EXPECT_FALSE(model.runs[0].options.cancelAfterPolls);
}

// The net table is the library's: an empty name takes no index; a name stands for its first
// index.
TEST(ModelReader, ResolvesNetsAgainstTheLibrarysTable)
{
    // Leaving out the empty names, the table is CLK 0, D0 1, CLK 2. By name CLK gives 0, its first
    // index, though index 2 can still be given as a number; -1 and a missing net both mean no net.
    const ModelDescription model = readModel(R"({"components": [{"name": "U1",
        "nets": ["", "CLK", "D0", "", "CLK"],
        "points": [{"name": "A1", "x": 0, "y": 0, "net": "CLK"},
                   {"name": "A2", "x": 0, "y": 0, "net": 2},
                   {"name": "A3", "x": 0, "y": 0, "net": "D0"},
                   {"name": "A4", "x": 0, "y": 0, "net": -1},
                   {"name": "A5", "x": 0, "y": 0}],
        "pairs": [{"first": "A1", "second": "A2", "net": "D0"}]}]})");
    const detwist::ComponentDescription& component = model.components[0];
    // The empty names stay in the list, five entries in total, although they take no index; the
    // index of a net is therefore not its position in this vector.
    EXPECT_EQ(component.nets.size(), 5u);
    const int expected[] = {0, 2, 1, -1, -1};
    for (std::size_t index = 0; index < component.points.size(); ++index) {
        SCOPED_TRACE(component.points[index].name);
        EXPECT_EQ(component.points[index].netIndex, expected[index]);
    }
    // The pair's net is resolved by the same table as those of the points: D0 is 1.
    EXPECT_EQ(component.pairs[0].netIndex, 1);
}

// Unnamed points and points named "" both take the next generated key.
TEST(ModelReader, GeneratesTheKeysOfPointsWithoutAName)
{
    // Two points have no name field and one has an empty name; the three share one counter in file
    // order, and A1 in between uses up no number.
    const ModelDescription model = readModel(R"({"components": [{"name": "U1",
        "points": [{"x": 1, "y": 2}, {"name": "A1", "x": 0, "y": 0}, {"name": "", "x": 3, "y": 4},
                   {"x": -5, "y": -6}]}],
        "connections": [[["U1", "!Z2"], ["U1", "!Z1"]]]})");
    const std::vector<detwist::PointDescription>& points = model.components[0].points;
    const char* const keys[] = {"!Z0", "A1", "!Z1", "!Z2"};
    // False means that the name field is absent. An empty name still counts as named, though the
    // point gets a generated key as well.
    const bool named[] = {false, true, true, false};
    for (std::size_t index = 0; index < points.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(points[index].key, keys[index]);
        EXPECT_EQ(points[index].named, named[index]);
    }
    EXPECT_EQ(points[3].x, -5);
    EXPECT_EQ(points[3].y, -6);
    // The connection refers to the points by generated keys, out of order: !Z2 is the point at
    // index 3, !Z1 the one at index 2.
    EXPECT_EQ(model.connections[0].first.point, 3u);
    EXPECT_EQ(model.connections[0].second.point, 2u);
}

TEST(ModelReader, ReadsCheckerRulesConnectionsAndRuns)
{
    // J1 stands before U1 so that the two ends of the connection have different component indexes
    // and a mix-up of them shows. The run names a component X and a point B that the model lacks;
    // they are kept all the same.
    const ModelDescription model = readModel(R"({"model": "board", "flavour": "kxb",
        "components": [
          {"name": "J1", "points": [{"name": "1", "x": 0, "y": 50}]},
          {"name": "U1", "points": [{"name": "A1", "x": 0, "y": 0}, {"name": "A2", "x": 0, "y": 0},
                                    {"name": "A3", "x": 0, "y": 0}],
           "checker": {"locked": ["A1"], "refuseHash": 4294967296, "unusable": ["A2", "A3"],
                       "partners": {"A1": [[2.5, "A2"], [1.5, "A3"], [2.5, "A3"]]}}}],
        "connections": [[["U1", "A2"], ["J1", "1"]]],
        "runs": [{"requests": {"U1": [{"points": ["A1", "A1", "B"], "isDiffOnly": true}],
                               "X": []},
                  "useUnusedPoints": true, "useCounterpartSteps": true, "cancelAfterPolls": 0}]})");
    EXPECT_EQ(model.name, "board");
    EXPECT_EQ(model.flavour, detwist::Flavour::kxb);

    const detwist::CheckerRules& rules = model.components[1].checker;
    EXPECT_EQ(rules.locked, std::set<std::string>({"A1"}));
    // 2^32 does not fit 32 bits, so this fails if the value is narrowed on the way.
    EXPECT_EQ(*rules.refuseHash, 4294967296u);
    EXPECT_EQ(rules.unusable, std::set<std::string>({"A2", "A3"}));
    // Candidates are keyed and ordered by their number. 2.5 is given twice and the first name, A2,
    // is kept; A3 under 2.5 is dropped without a refusal.
    const std::map<double, std::string> candidates = {{1.5, "A3"}, {2.5, "A2"}};
    EXPECT_EQ(rules.partners.at("A1"), candidates);

    // Connections hold indexes in file order instead of names: U1 is component 1 and A2 its point
    // 1.
    EXPECT_EQ(model.connections[0].first.component, 1u);
    EXPECT_EQ(model.connections[0].first.point, 1u);
    EXPECT_EQ(model.connections[0].second.component, 0u);

    const detwist::RunDescription& run = model.runs[0];
    ASSERT_EQ(run.requests.size(), 2u);
    // A component asked for with an empty list stays in the map with no groups.
    EXPECT_TRUE(run.requests.at("X").empty());
    ASSERT_EQ(run.requests.at("U1").size(), 1u);
    // Point names form a set, so A1 given twice in one group appears once.
    EXPECT_EQ(run.requests.at("U1")[0].pointNames, std::set<std::string>({"A1", "B"}));
    EXPECT_TRUE(run.requests.at("U1")[0].isDiffOnly);
    EXPECT_TRUE(run.options.useUnusedPoints);
    EXPECT_TRUE(run.options.useCounterpartSteps);
    // Zero is a value of its own and must arrive as set, not as an absent limit.
    EXPECT_EQ(*run.options.cancelAfterPolls, 0u);
}

// With keepPairs, the checker knows a pair by the nets its members hold in the file; the pair's
// own net is not among them.
TEST(ModelReader, ReadsTheNetsOfPairMembersForKeepPairs)
{
    // KEEP is a marker replaced by true or false in the loop. The pairs are A1 with A2 and A4 with
    // A3: their nets are P, N (given as index 1) and X, while A4 has none and adds nothing. DP is
    // the first pair's own net and the net of A5, which is in no pair, so it must not turn up.
    const std::string component = R"({"name": "U1", "nets": ["P", "N", "DP", "X"],
        "points": [{"name": "A1", "x": 0, "y": 0, "net": "P"},
                   {"name": "A2", "x": 1, "y": 0, "net": 1},
                   {"name": "A3", "x": 2, "y": 0, "net": "X"}, {"name": "A4", "x": 3, "y": 0},
                   {"name": "A5", "x": 4, "y": 0, "net": "DP"}],
        "pairs": [{"first": "A1", "second": "A2", "net": "DP"}, {"first": "A4", "second": "A3"}],
        "checker": {"keepPairs": KEEP}})";
    for (const bool keepPairs : {true, false}) {
        SCOPED_TRACE(keepPairs);
        std::string text = component;
        // 4 is the length of KEEP; the search is case-sensitive, so the field name keepPairs is
        // not hit.
        text.replace(text.find("KEEP"), 4, keepPairs ? "true" : "false");
        const detwist::CheckerRules rules =
            readModel("{\"components\": [" + text + "]}").components[0].checker;
        EXPECT_EQ(rules.keepPairs, keepPairs);
        // Without keepPairs the nets are not collected, though the pairs are the same.
        EXPECT_EQ(rules.pairMemberNets,
                  keepPairs ? std::set<std::string>({"P", "N", "X"}) : std::set<std::string>());
    }
}

// The engine skips what the requests name but the model lacks; the reader warns of each name,
// at its place and in file order, and keeps it in the run, which the engine then runs as given.
TEST(ModelReader, WarnsOfEachRequestedNameTheEngineSkips)
{
    // The first run names U1 before K1, against the order of a sorted map and of the components,
    // so the expected order shows that warnings follow the text. !Z0 is a generated key in U1 and
    // a real name in K1; the empty name finds the nameless point of U1 and nothing in K1 or J1.
    const ModelDescription model = readModel(R"({"components": [
        {"name": "J1", "points": [{"name": "1", "x": 0, "y": 0}]},
        {"name": "K1", "points": [{"name": "!Z0", "x": 0, "y": 0}]},
        {"name": "U1", "points": [{"name": "A1", "x": 0, "y": 0}, {"x": 0, "y": 0},
                                  {"name": "!Z5", "x": 0, "y": 0}]}],
      "runs": [{"requests": {"U1": [{"points": ["A1", "B99", "!Z0", "", "!Z5"]}],
                             "K1": [{"points": ["!Z0", ""]}]}},
               {"requests": {"U9": [{"points": ["A1"]}],
                             "J1": [{"points": ["1", "", "2\n"]}]}}]})");
    // A component the model lacks gets one warning at its own place, and the points asked of it
    // are not looked into. A name is quoted as it stands: the line feed after 2 appears raw in the
    // warning.
    const std::vector<std::string> expected = {
        "runs[0].requests.U1[0].points[1]: warning: component 'U1' has no point 'B99' (skipped)",
        "runs[0].requests.U1[0].points[2]: warning: point '!Z0' of component 'U1' has no name, "
        "and requests select points by name (skipped)",
        "runs[0].requests.K1[0].points[1]: warning: component 'K1' has no point '' (skipped)",
        "runs[1].requests.U9: warning: no component 'U9' (skipped)",
        "runs[1].requests.J1[0].points[1]: warning: component 'J1' has no point '' (skipped)",
        "runs[1].requests.J1[0].points[2]: warning: component 'J1' has no point '2\n' (skipped)",
    };
    EXPECT_EQ(model.warnings, expected);
    // The skipped names are still in the set, which comes out sorted with the empty name first.
    EXPECT_EQ(model.runs[0].requests.at("U1")[0].pointNames,
              std::set<std::string>({"", "!Z0", "!Z5", "A1", "B99"}));
    EXPECT_EQ(model.runs[1].requests.at("U9").size(), 1u);
    const std::string known = R"(, "runs": [{"requests": {"U1": [{"points": ["A1", "A4"]}]}}])";
    // The counterpart: names that the model knows bring no warning.
    EXPECT_TRUE(readModel(modelWith("", known)).warnings.empty());
}

struct WarningCase {
    const char* what;
    std::string text;
    // The whole list in order, so an extra warning fails a row as much as a missing one; an empty
    // list marks a row that must stay silent.
    std::vector<std::string> warnings;
};

// What the library takes but a model hardly means is warned of at its place, naming the place
// it repeats, and read as given.
TEST(ModelReader, WarnsOfWhatIsGivenTwice)
{
    // Connections 3 and 6 repeat 0, and 5 repeats 4, whichever end is written first. Connections 1
    // and 2 share one end with 0 and are no repeats. The third copy, 6, is reported against 0 and
    // not against 3.
    const std::string wired = R"(, "connections": [
        [["U1", "A1"], ["J1", "1"]], [["U1", "A2"], ["J1", "1"]], [["J1", "2"], ["U1", "A1"]],
        [["J1", "1"], ["U1", "A1"]], [["U1", "A1"], ["U1", "A2"]], [["U1", "A2"], ["U1", "A1"]],
        [["U1", "A1"], ["J1", "1"]]])";
    // Spliced into U1, it closes U1 and opens a second component, J1.
    const std::string andJ1 = R"(}, {"name": "J1", "points": [{"name": "1", "x": 0, "y": 9},
                                                           {"name": "2", "x": 9, "y": 9}])";
    // A point repeated inside one group gives no warning; naming it in a second group of the same
    // run does. The third group names A1 twice, and the warning comes once, at its first place
    // there. B9 is unknown, so it is reported as skipped in both groups and not as a repeat.
    const char* const requested = R"({"requests": {
        "U1": [{"points": ["A1", "A2", "A1"]}, {"points": ["A4", "B9", ""]},
               {"points": ["B9", "A2", "A1", "A1", ""]}],
        "J1": [{"points": ["1"]}, {"points": ["1"]}]}})";
    // The request list is used for two runs to show that the record of points already seen starts
    // afresh with the second. The last row writes runs, connections and components in reverse and
    // still expects the warnings of components first, since connections and runs refer to them.
    // The net CLK given a third time points back to nets[0], the first, and not to nets[4].
    const WarningCase cases[] = {
        {"net name twice", replaced(modelWith(""), R"("nets": ["CLK", "", "D0"])",
                                    R"("nets": ["CLK", "", "D0", "", "CLK", "CLK"])"),
         {"components[0].nets[4]: warning: net 'CLK' is given twice, first at "
          "components[0].nets[0] (a reference by name takes the first)",
          "components[0].nets[5]: warning: net 'CLK' is given twice, first at "
          "components[0].nets[0] (a reference by name takes the first)"}},
        {"empty net names, which take no index", modelWith(""), {}},
        {"one net name in two components",
         modelWith(R"(}, {"name": "J1", "nets": ["CLK", "D0"])"), {}},
        {"connection twice, in either order of ends",
         modelWith(andJ1, wired),
         {"connections[3]: warning: the connection of point '1' of component 'J1' to point 'A1' of "
          "component 'U1' is given twice, first at connections[0] (it counts twice in the length "
          "and in the crossings)",
          "connections[5]: warning: the connection of point 'A2' of component 'U1' to point 'A1' "
          "of component 'U1' is given twice, first at connections[4] (it counts twice in the "
          "length and in the crossings)",
          "connections[6]: warning: the connection of point 'A1' of component 'U1' to point '1' of "
          "component 'J1' is given twice, first at connections[0] (it counts twice in the length "
          "and in the crossings)"}},
        {"point in two groups of a run, the skipped names apart; the empty name selects the first "
         "point without one",
         modelWith(andJ1, std::string(R"(, "runs": [)") + requested + ", " + requested + "]"),
         {"runs[0].requests.U1[1].points[1]: warning: component 'U1' has no point 'B9' (skipped)",
          "runs[0].requests.U1[2].points[0]: warning: component 'U1' has no point 'B9' (skipped)",
          "runs[0].requests.U1[2].points[1]: warning: point 'A2' of component 'U1' is named in two "
          "groups of the run, first at runs[0].requests.U1[0].points[1]",
          "runs[0].requests.U1[2].points[2]: warning: point 'A1' of component 'U1' is named in two "
          "groups of the run, first at runs[0].requests.U1[0].points[0]",
          "runs[0].requests.U1[2].points[4]: warning: point '' of component 'U1' is named in two "
          "groups of the run, first at runs[0].requests.U1[1].points[2]",
          "runs[0].requests.J1[1].points[0]: warning: point '1' of component 'J1' is named in two "
          "groups of the run, first at runs[0].requests.J1[0].points[0]",
          "runs[1].requests.U1[1].points[1]: warning: component 'U1' has no point 'B9' (skipped)",
          "runs[1].requests.U1[2].points[0]: warning: component 'U1' has no point 'B9' (skipped)",
          "runs[1].requests.U1[2].points[1]: warning: point 'A2' of component 'U1' is named in two "
          "groups of the run, first at runs[1].requests.U1[0].points[1]",
          "runs[1].requests.U1[2].points[2]: warning: point 'A1' of component 'U1' is named in two "
          "groups of the run, first at runs[1].requests.U1[0].points[0]",
          "runs[1].requests.U1[2].points[4]: warning: point '' of component 'U1' is named in two "
          "groups of the run, first at runs[1].requests.U1[1].points[2]",
          "runs[1].requests.J1[1].points[0]: warning: point '1' of component 'J1' is named in two "
          "groups of the run, first at runs[1].requests.J1[0].points[0]"}},
        {"point twice in one group, and in groups of two runs",
         modelWith("", R"(, "runs": [{"requests": {"U1": [{"points": ["A1", "", "A1"]}]}},
                                     {"requests": {"U1": [{"points": ["A1", ""]}]}}])"),
         {}},
        {"each kind, the components first, then the connections, then the runs",
         R"({"runs": [{"requests": {"U1": [{"points": ["A1"]}, {"points": ["A1"]}]}}],
             "connections": [[["U1", "A1"], ["U1", "A2"]], [["U1", "A1"], ["U1", "A2"]]],
             "components": [{"name": "U1", "nets": ["N", "N"],
                             "points": [{"name": "A1", "x": 0, "y": 0},
                                        {"name": "A2", "x": 1, "y": 0}]}]})",
         {"components[0].nets[1]: warning: net 'N' is given twice, first at components[0].nets[0] "
          "(a reference by name takes the first)",
          "connections[1]: warning: the connection of point 'A1' of component 'U1' to point 'A2' "
          "of component 'U1' is given twice, first at connections[0] (it counts twice in the "
          "length and in the crossings)",
          "runs[0].requests.U1[1].points[0]: warning: point 'A1' of component 'U1' is named in two "
          "groups of the run, first at runs[0].requests.U1[0].points[0]"}},
    };
    for (const WarningCase& row : cases) {
        SCOPED_TRACE(row.what);
        // readModel must return normally here: a repeat is no refusal, and a ModelError would fail
        // the test.
        EXPECT_EQ(readModel(row.text).warnings, row.warnings);
    }
}

// U1 with A1 to A4 and the pair P, Q; J1 with pins 1 to 3; K1 with pin 1. The connections and
// the groups of U1's request are spliced in.
std::string reachModel(const std::string& connections, const std::string& groups)
{
    // connections is the inside of a JSON array and groups the inside of U1's list, so several
    // entries are joined by commas in the argument. P and Q form the only pair; J1 and K1 are
    // there for wires to other components.
    return R"({"components": [
        {"name": "U1", "points": [{"name": "A1", "x": 0, "y": 0}, {"name": "A2", "x": 10, "y": 0},
                                  {"name": "A3", "x": 20, "y": 0}, {"name": "A4", "x": 30, "y": 0},
                                  {"name": "P", "x": 40, "y": 0}, {"name": "Q", "x": 50, "y": 0}],
         "pairs": [{"first": "P", "second": "Q"}]},
        {"name": "J1", "points": [{"name": "1", "x": 0, "y": 50}, {"name": "2", "x": 10, "y": 50},
                                  {"name": "3", "x": 20, "y": 50}]},
        {"name": "K1", "points": [{"name": "1", "x": 0, "y": 90}]}],
      "connections": [)" + connections + R"(],
      "runs": [{"requests": {"U1": [)" + groups + "]}}]}";
}

std::string secondEndWarning(const std::string& place, const std::string& point,
                             const std::string& connection)
{
    // place is the tail of the path after U1, such as [0].points[1], and connection is the first
    // connection of the point in file order, even when the point is the first end of a later one.
    return "runs[0].requests.U1" + place + ": warning: point '" + point +
           "' of component 'U1' is the second end of its first connection (connections[" +
           connection + "]); the engine moves the first ends of connections";
}

// The warning of group 0 of a point outside it: [component, key] of the outside point and of
// the far pin, the outside point's connection, the group's point and its connection, and the
// first of the pin's connections to the outside point's component when that is another one.
std::string sharedPinWarning(const std::string& outsideComponent, const std::string& outside,
                             const std::string& pin, const std::string& outsideConnection,
                             const std::string& groupPoint, const std::string& groupConnection,
                             const std::string& reachingConnection = "")
{
    // There are two endings. Without reachingConnection the outside point's own connection is the
    // first that the far pin has to that component, so the search meets it. Otherwise an earlier
    // connection of the pin comes first, and the message names that one.
    const std::string reach =
        reachingConnection.empty()
            ? "the search can exchange it through that pin"
            : "the search reaches through that pin the point of its first connection to "
              "component '" + outsideComponent + "', connections[" + reachingConnection +
                  "], not this one";
    // Fixes what the rows have in common: the first group of the first run, a group point of U1
    // and a far pin on J1. A row with a far pin on another component cannot use this helper.
    return "runs[0].requests.U1[0]: warning: point '" + outside + "' of component '" +
           outsideComponent + "' is outside the group but shares the far pin '" + pin +
           "' of component 'J1' (connections[" + outsideConnection + "]) with point '" +
           groupPoint + "' of the group (connections[" + groupConnection + "]); " + reach;
}

// The engine moves the first ends of a group's connections (with isDiffOnly only of the first
// connection of each point, of a pair that of its first member), and exchanges them with the
// points wired to their second ends, the far pins, on the first ends' components. The reader
// warns of a requested point that is the second end of its first connection, and of each point
// outside a group that shares a far pin with a point of the group.
TEST(ModelReader, WarnsOfWhatARequestReachesBeyondItsPoints)
{
    const std::string a1a2 = R"({"points": ["A1", "A2"]})";
    // With wires A1-2, A3-1, A2-1 the first connection of pin 1 to U1 is that of A3, so A3 can be
    // exchanged; with A2-1 before A3-1 it is that of A2, and the warning names connection 1. In
    // the row with six connections A4 shares pins 1 and 2 with the group, yet is warned of once,
    // through pin 2, where its own connection comes first. There A3 is reported before A4 because
    // the order is that of the points, not of the wires.
    const struct {
        const char* what;
        std::string connections;
        std::string groups;
        // isDiffOnly narrows the connections looked at: with A1 wired to pins 1 and 2 and A3 to
        // pin 2, A3 is reached through the second connection of A1, and no longer once just the
        // first counts. For a pair it is the first connection of P, even when Q is the one
        // requested, so the warning is about A4 on pin 1 and not A3 on pin 2.
        std::vector<std::string> warnings;
    } cases[] = {
        {"first ends, each wired to its own far pin",
         R"([["U1", "A1"], ["J1", "1"]], [["U1", "A2"], ["J1", "2"]])", a1a2, {}},
        {"the same with isDiffOnly",
         R"([["U1", "A1"], ["J1", "1"]], [["U1", "A2"], ["J1", "2"]])",
         R"({"points": ["A1", "A2"], "isDiffOnly": true})", {}},
        {"the group on the second ends",
         R"([["J1", "2"], ["U1", "A1"]], [["J1", "1"], ["U1", "A2"]])", a1a2,
         {secondEndWarning("[0].points[0]", "A1", "0"),
          secondEndWarning("[0].points[1]", "A2", "1")}},
        {"the second end of the first connection, the first end of the next",
         R"([["J1", "1"], ["U1", "A1"]], [["U1", "A1"], ["J1", "2"]])", R"({"points": ["A1"]})",
         {secondEndWarning("[0].points[0]", "A1", "0")}},
        {"the first end of the first connection, the second end of the next",
         R"([["U1", "A1"], ["J1", "1"]], [["J1", "2"], ["U1", "A1"]])", R"({"points": ["A1"]})",
         {}},
        {"a far pin shared with a point outside, its wire first",
         R"([["U1", "A1"], ["J1", "2"]], [["U1", "A3"], ["J1", "1"]], [["U1", "A2"], ["J1", "1"]])",
         a1a2, {sharedPinWarning("U1", "A3", "1", "1", "A2", "2")}},
        {"a far pin shared with a point outside, its wire last",
         R"([["U1", "A1"], ["J1", "2"]], [["U1", "A2"], ["J1", "1"]], [["U1", "A3"], ["J1", "1"]])",
         a1a2, {sharedPinWarning("U1", "A3", "1", "2", "A2", "1", "1")}},
        {"the outside point the second end of its wire",
         R"([["U1", "A1"], ["J1", "1"]], [["J1", "1"], ["U1", "A3"]])", R"({"points": ["A1"]})",
         {sharedPinWarning("U1", "A3", "1", "1", "A1", "0", "0")}},
        {"each outside point once, in file order",
         R"([["U1", "A1"], ["J1", "1"]], [["U1", "A4"], ["J1", "1"]], [["U1", "A2"], ["J1", "1"]],
            [["U1", "A3"], ["J1", "1"]], [["U1", "A4"], ["J1", "2"]], [["U1", "A2"], ["J1", "2"]])",
         a1a2,
         {sharedPinWarning("U1", "A3", "1", "3", "A1", "0", "0"),
          sharedPinWarning("U1", "A4", "2", "4", "A2", "5")}},
        {"every connection of a point counts",
         R"([["U1", "A1"], ["J1", "1"]], [["U1", "A1"], ["J1", "2"]], [["U1", "A3"], ["J1", "2"]])",
         R"({"points": ["A1"]})", {sharedPinWarning("U1", "A3", "2", "2", "A1", "1", "1")}},
        {"with isDiffOnly only its first connection",
         R"([["U1", "A1"], ["J1", "1"]], [["U1", "A1"], ["J1", "2"]], [["U1", "A3"], ["J1", "2"]])",
         R"({"points": ["A1"], "isDiffOnly": true})", {}},
        {"a member of a pair brings in the other",
         R"([["U1", "P"], ["J1", "1"]], [["U1", "Q"], ["J1", "2"]], [["U1", "A3"], ["J1", "2"]],
            [["U1", "A4"], ["J1", "1"]])",
         R"({"points": ["P"]})",
         {sharedPinWarning("U1", "A3", "2", "2", "Q", "1", "1"),
          sharedPinWarning("U1", "A4", "1", "3", "P", "0", "0")}},
        {"with isDiffOnly a pair counts the first connection of its first member",
         R"([["U1", "P"], ["J1", "1"]], [["U1", "Q"], ["J1", "2"]], [["U1", "A3"], ["J1", "2"]],
            [["U1", "A4"], ["J1", "1"]])",
         R"({"points": ["Q"], "isDiffOnly": true})",
         {sharedPinWarning("U1", "A4", "1", "3", "P", "0", "0")}},
        {"both members of a pair on one far pin",
         R"([["U1", "P"], ["J1", "1"]], [["U1", "Q"], ["J1", "1"]])",
         R"({"points": ["P"]}, {"points": ["Q"], "isDiffOnly": true})", {}},
        {"a connection between two points of the group leads to no far pin",
         R"([["U1", "A1"], ["U1", "A2"]], [["U1", "A3"], ["U1", "A2"]])", a1a2,
         {secondEndWarning("[0].points[1]", "A2", "0")}},
        {"a point of another component is not reached",
         R"([["U1", "A1"], ["J1", "1"]], [["K1", "1"], ["J1", "1"]])", R"({"points": ["A1"]})",
         {}},
        {"the component of a first end written the other way round is reached",
         R"([["U1", "A1"], ["J1", "1"]], [["J1", "3"], ["U1", "A2"]], [["J1", "2"], ["J1", "1"]])",
         a1a2,
         {secondEndWarning("[0].points[1]", "A2", "1"),
          sharedPinWarning("J1", "2", "1", "2", "A1", "0")}},
        {"a point named twice in a group, and in two groups",
         R"([["J1", "1"], ["U1", "A1"]])",
         R"({"points": ["A1", "A1"]}, {"points": ["A1"]})",
         {secondEndWarning("[0].points[0]", "A1", "0"),
          "runs[0].requests.U1[1].points[0]: warning: point 'A1' of component 'U1' is named in "
          "two groups of the run, first at runs[0].requests.U1[0].points[0]",
          secondEndWarning("[1].points[0]", "A1", "0")}},
        {"names the engine skips",
         R"([["J1", "1"], ["U1", "A1"]])", R"({"points": ["B9"]})",
         {"runs[0].requests.U1[0].points[0]: warning: component 'U1' has no point 'B9' "
          "(skipped)"}},
    };
    // The components that can be reached are those of the first ends. K1 shares pin 1 with A1 and
    // is not warned of, since no connection of the group has its first end on K1; point 2 of J1
    // is, because the connection of A2 is written with J1 first. A group point serving as second
    // end is no far pin, so A3 wired to A2 brings no warning when A2 is in the group.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Warnings of different kinds stand in one list. A point named twice in one group gets its
        // second-end warning once, and again in a second group, there after the repeat warning of
        // the same place.
        EXPECT_EQ(readModel(reachModel(row.connections, row.groups)).warnings, row.warnings);
    }
}

// A repeated net stays in the table, a repeated connection in the model and a repeated point
// in each of its groups: the warnings change nothing of what is built.
TEST(ModelReader, ReadsWhatIsGivenTwiceAsGiven)
{
    // Holds three repeats in one model: net A at indexes 0 and 2, one connection written from both
    // ends, and P1 in two groups.
    const ModelDescription model = readModel(R"({"components": [{"name": "U1",
        "nets": ["A", "B", "A"],
        "points": [{"name": "P1", "x": 0, "y": 0, "net": "A"},
                   {"name": "P2", "x": 1, "y": 0, "net": 2}]}],
        "connections": [[["U1", "P1"], ["U1", "P2"]], [["U1", "P2"], ["U1", "P1"]]],
        "runs": [{"requests": {"U1": [{"points": ["P1"]}, {"points": ["P1", "P2"]}]}}]})");
    // The given twice warnings, and that P2 is the second end of its first connection.
    EXPECT_EQ(model.warnings.size(), 4u);
    const detwist::ComponentDescription& component = model.components[0];
    EXPECT_EQ(component.nets, std::vector<std::string>({"A", "B", "A"}));
    EXPECT_EQ(component.points[0].netIndex, 0);
    // P2 asked for index 2 and keeps it, though index 0 bears the same name; folding the two would
    // change which net entry the point is on.
    EXPECT_EQ(component.points[1].netIndex, 2);
    ASSERT_EQ(model.connections.size(), 2u);
    // The repeat keeps its own direction, P2 to P1; turning it to match the first would change
    // which end counts as the first one.
    EXPECT_EQ(model.connections[1].first.point, 1u);
    EXPECT_EQ(model.connections[1].second.point, 0u);
    const std::vector<dtwst2::SGroupSpec>& groups = model.runs[0].requests.at("U1");
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].pointNames, std::set<std::string>({"P1"}));
    EXPECT_EQ(groups[1].pointNames, std::set<std::string>({"P1", "P2"}));
}

// Deep nesting is refused at its place, without the reader keeping a place text per level.
TEST(ModelReader, RefusesDeepNestingByItsPlace)
{
    // A place grows by the 3 characters of [0] with each level, so keeping one text per level
    // would take about 3 * 200000 * 200000 / 2 characters, some 60 GB. A reader that does so fails
    // here.
    const std::size_t depth = 200000;
    const std::string nested = std::string(depth, '[') + std::string(depth, ']');
    // The document is well formed, so it gets past the parser and fails on the type of its
    // outermost value.
    EXPECT_EQ(refusal(nested), "top level: expected an object, found array");
    // Two arrays deep, the place still lists both indexes. The field x itself is not what is
    // complained of: the duplicate inside it is reported first.
    EXPECT_EQ(refusal(R"({"components": [{"name": "U1", "x": [[{"a": 1, "a": 2}]]}]})"),
              "components[0].x[0][0]: duplicate field 'a'");
}

TEST(ModelReader, RefusesAFileThatCannotBeRead)
{
    // The first path does not exist. The second is a directory, which on Linux can be opened for
    // reading and fails at the first read, so a failed open is not the only error the reader must
    // report.
    const std::string cases[] = {"/nonexistent/model.json", "/tmp"};
    // The texts after the colon are the system's own for ENOENT and EISDIR. The path is not part
    // of the message, so a caller that wants it shown must add it.
    const char* const messages[] = {"cannot be read: No such file or directory",
                                    "cannot be read: Is a directory"};
    for (std::size_t index = 0; index < 2; ++index) {
        SCOPED_TRACE(cases[index]);
        try {
            detwist::readModelFile(cases[index]);
            // Records a failure without ending the test, so the other path is still tried.
            ADD_FAILURE() << "accepted";
        } catch (const detwist::ModelError& error) {
            EXPECT_EQ(std::string(error.what()), messages[index]);
        }
    }
}

}  // namespace
