#include "utilities/tclQuote.h"

#include "tests/utilities/ScratchDirectory.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace utilities {
namespace {

TEST(TclQuote, UnchangedBracedOrEscaped)
{
    const struct {
        const char* text;
        const char* expected;
    } rows[] = {
        {"abc", "abc"},       {"a b", "{a b}"},       {"", "{}"},           {"$x", "{$x}"},
        {"a;b", "{a;b}"},     {"a\tb", "{a\tb}"},     {"[x]", "{[x]}"},     {"a{b", "a\\{b"},
        {"a b{", "a\\ b\\{"}, {"#x", "\\#x"},         {"x#", "x#"},         {"a]", "a]"},
        {"a\n", "a\\n"},      {"\"q\"", "\\\"q\""},   {"x\"y", "x\"y"},     {"a\\b", "a\\\\b"},
        {"}", "\\}"},         {"a\r", "{a\r}"},       {"\v", "{\v}"},       {"a\fb", "{a\fb}"},
        {"}\v", "\\}\\v"},    {"\n\v\"a", "\\n\\v\"a"},                     {"\"\r", "\\\"\\r"},
        {"# $[;\t", "\\#\\ \\$\\[\\;\\\t"},         {"\"a b", "\\\"a\\ b"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(tclQuote(row.text), row.expected);
    }
}

TEST(TclEscape, EscapesEverySpecialCharacterAndQuoteOrHashOnlyFirst)
{
    EXPECT_EQ(tclEscape("a b"), "a\\ b");
    EXPECT_EQ(tclEscape("#a#"), "\\#a#");
    EXPECT_EQ(tclEscape("\"a\""), "\\\"a\"");
    EXPECT_EQ(tclEscape("x\n\ny"), "x\\n\\ny");
    EXPECT_EQ(tclEscape("]\r\v\f"), "]\\r\\v\\f");
    EXPECT_EQ(tclEscape(""), "");
}

// What the interpreter read from one list: its llength and its elements by lindex, or the
// error it raised.
struct TclReading {
    std::size_t length = 0;
    std::vector<std::string> elements;
    std::string error;
};

// The Tcl shell on PATH; empty when there is none.
std::string tclShell()
{
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string directory; std::getline(path, directory, ':');) {
        for (const char* name : {"tclsh8.6", "tclsh"}) {
            const std::string shell = (directory.empty() ? "." : directory) + "/" + name;
            if (::access(shell.c_str(), X_OK) == 0) {
                return shell;
            }
        }
    }
    return "";
}

// Reads the lists, each given by its size and its bytes, byte for byte; writes for each list
// a line with its llength and its elements, or the error, hex-encoded so that every byte of
// them comes back exactly.
const char* const tclListReader = R"(
set in [open [lindex $argv 0] r]
fconfigure $in -translation binary
set out [open [lindex $argv 1] w]
fconfigure $out -translation binary
while {[gets $in size] >= 0} {
    set list [read $in $size]
    if {[catch {llength $list} length]} {
        puts $out "error [binary encode hex $length]"
        continue
    }
    set line $length
    for {set i 0} {$i < $length} {incr i} {
        append line " x" [binary encode hex [lindex $list $i]]
    }
    puts $out $line
}
close $out
)";

std::string fromHex(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

TclReading parseReading(const std::string& line)
{
    std::istringstream words(line);
    std::string word;
    words >> word;
    TclReading reading;
    if (word == "error") {
        std::string message;
        words >> message;
        reading.error = fromHex(message);
        return reading;
    }
    reading.length = std::stoul(word);
    while (words >> word) {
        reading.elements.push_back(fromHex(word.substr(1)));
    }
    return reading;
}

// The lists as the real Tcl interpreter reads them, in one run of it.
std::vector<TclReading> readWithTcl(const std::vector<std::string>& lists)
{
    const std::string shell = tclShell();
    if (shell.empty()) {
        ADD_FAILURE() << "no tclsh on PATH (scripts/setup installs Debian's tcl8.6)";
        return {};
    }
    testing_support::ScratchDirectory scratch;
    std::string input;
    for (const std::string& list : lists) {
        input += std::to_string(list.size()) + "\n" + list;
    }
    const std::string script = scratch.writeFile("read.tcl", tclListReader);
    const std::string in = scratch.writeFile("lists", input);
    const std::string out = scratch / "readings";
    const std::string command = "'" + shell + "' '" + script + "' '" + in + "' '" + out + "'";
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << command << " failed";
        return {};
    }
    std::istringstream lines(testing_support::readWholeFile(out));
    std::vector<TclReading> readings;
    for (std::string line; std::getline(lines, line);) {
        readings.push_back(parseReading(line));
    }
    EXPECT_EQ(readings.size(), lists.size());
    return readings;
}

std::string quotedList(const std::vector<std::string>& elements)
{
    std::string list;
    for (const std::string& element : elements) {
        list += (list.empty() ? "" : " ") + tclQuote(element);
    }
    return list;
}

// Checks that Tcl reads each list of quoted elements back as exactly those elements; answers
// how many it did not.
int countMisreadLists(const std::vector<std::vector<std::string>>& elementLists)
{
    std::vector<std::string> lists;
    for (const auto& elements : elementLists) {
        lists.push_back(quotedList(elements));
    }
    const std::vector<TclReading> readings = readWithTcl(lists);
    int misread = 0;
    for (std::size_t i = 0; i < readings.size() && i < lists.size(); ++i) {
        const TclReading& reading = readings[i];
        const std::vector<std::string>& expected = elementLists[i];
        if (reading.error.empty() && reading.length == expected.size() &&
            reading.elements == expected) {
            continue;
        }
        if (++misread <= 5) {
            ADD_FAILURE() << "list " << ::testing::PrintToString(lists[i]) << " of "
                          << ::testing::PrintToString(expected) << ": Tcl reads "
                          << reading.length << " elements "
                          << ::testing::PrintToString(reading.elements) << " " << reading.error;
        }
    }
    return misread;
}

// Every control character and every byte from 0x80, alone, between letters and beside a brace
// (so that the quoting escapes it rather than braces it), and the characters Tcl treats
// specially, alone and together.
std::vector<std::string> awkwardElements()
{
    std::vector<std::string> elements = {
        // braces and backslashes
        "{", "}", "{}", "}{", "} {", "a{b", "\\{", "\\", "a\\", "\\\\", "\\\n", "a\\\n",
        // quotes, '#' and the characters that call for braces
        "", " ", "a b", "a b{", "\"", "\"a", "a\"", "\"a b", "\"\\\" \\", "'", "$", "$x", "[",
        "]", "[x]", "#", "#x", "x#", ";",
        // line and page breaks beside the characters that choose escapes or braces
        "\r{", "}\v", "\n\v\"a", "\\\r", "{\f}", "#\r", "\"\f", " \r", "\r\n", "$\v;",
        // bytes from 0x80 beside blanks, braces and '#'
        "\x80 \xff", "{\xa0}", "#\x85",
    };
    for (int code = 0; code < 256; ++code) {
        if (code < 0x20 || code >= 0x7f) {
            const std::string c(1, static_cast<char>(code));
            elements.insert(elements.end(), {c, "a" + c + "b", c + "}", "{" + c});
        }
    }
    return elements;
}

TEST(TclQuote, TclReadsAwkwardElementsBack)
{
    const std::vector<std::string> elements = awkwardElements();
    std::vector<std::vector<std::string>> elementLists;
    for (const std::string& element : elements) {
        elementLists.push_back({element});
    }
    elementLists.push_back(elements);
    elementLists.emplace_back(elements.rbegin(), elements.rend());
    EXPECT_EQ(countMisreadLists(elementLists), 0);
}

// Short lists of short elements, their characters drawn half from those Tcl treats specially
// and half from all bytes.
TEST(TclQuote, TclReadsRandomListsBack)
{
    using namespace std::string_literals;
    const std::string special = "\t\n\v\f\r {}\\\"$[];#\0a"s;
    std::mt19937 random(20240517);
    const auto character = [&]() {
        return random() % 2 == 0 ? special[random() % special.size()]
                                 : static_cast<char>(random() % 256);
    };
    std::vector<std::vector<std::string>> elementLists(5000);
    for (auto& elements : elementLists) {
        elements.resize(1 + random() % 6);
        for (std::string& element : elements) {
            for (std::size_t length = random() % 7; length > 0; --length) {
                element.push_back(character());
            }
        }
    }
    EXPECT_EQ(countMisreadLists(elementLists), 0);
}

}  // namespace
}  // namespace utilities
