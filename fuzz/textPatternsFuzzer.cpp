// Wildcard pattern lists and Tcl quoting on arbitrary texts. The matcher is compared with a
// direct backtracking reading of its rules on inputs small enough for backtracking, and every
// quoted text is read back with Tcl's list rules.

#include "fuzz/fuzzCheck.h"
#include "utilities/tclQuote.h"
#include "utilities/wildcard.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace utilities;

// Backtracking is exponential in the number of '*'; the comparison keeps to inputs where it
// stays within milliseconds.
constexpr std::size_t maxBacktrackingLength = 24;
constexpr long maxBacktrackingStars = 3;

// The matcher's rules read literally: a '*' tries the rest of the pattern list by recursion,
// and a failed alternative moves on after the next ',' with the text from its start.
bool backtrackingMatch(const std::string& pattern, std::size_t p, const std::string& text,
                       std::size_t t, bool caseSensitive)
{
    const auto nextAlternative = [&]() {
        const std::size_t comma = pattern.find(',', p);
        if (comma == std::string::npos) {
            return false;
        }
        p = comma + 1;
        t = 0;
        return true;
    };
    while (p < pattern.size()) {
        const bool textLeft = t < text.size();
        switch (pattern[p]) {
        case '*':
            if (backtrackingMatch(pattern, p + 1, text, t, caseSensitive)) {
                return true;
            }
            if (textLeft) {
                ++t;
            } else if (!nextAlternative()) {
                return false;
            }
            break;
        case ',':
            if (!textLeft) {
                return true;
            }
            ++p;
            t = 0;
            break;
        case '[': {
            const std::size_t taken =
                textLeft ? matchCharClass(pattern.data() + p, pattern.size() - p, text[t],
                                          caseSensitive)
                         : 0;
            if (taken > 0) {
                p += taken;
                ++t;
            } else if (!nextAlternative()) {
                return false;
            }
            break;
        }
        default:
            if (textLeft && (pattern[p] == '?' || charEquals(pattern[p], text[t], caseSensitive))) {
                ++p;
                ++t;
            } else if (!nextAlternative()) {
                return false;
            }
        }
    }
    return t == text.size();
}

bool isTclSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The characters the quoting escapes, each read back as itself after its '\'.
bool isEscapedAsItself(char c)
{
    return std::string("\t $;[\\{}\"#").find(c) != std::string::npos;
}

// The line and page breaks the quoting writes as a '\' and a letter; 0 for another letter.
char breakOfEscapeLetter(char letter)
{
    switch (letter) {
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 'v':
        return '\v';
    case 'f':
        return '\f';
    default:
        return 0;
    }
}

// Splits text into list elements as Tcl reads a list: braced elements literally, bare ones
// with their backslash escapes. False for anything the quoting never writes (a quoted
// element, an unclosed brace, an escape other than its own).
bool readTclList(const std::string& text, std::vector<std::string>& elements)
{
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && isTclSpace(text[i])) {
            ++i;
        }
        if (i == text.size()) {
            return true;
        }
        std::string element;
        if (text[i] == '"') {
            return false;
        }
        if (text[i] == '{') {
            const std::size_t close = text.find('}', i + 1);
            if (close == std::string::npos || text.find_first_of("{\\", i + 1) < close) {
                return false;
            }
            element = text.substr(i + 1, close - i - 1);
            i = close + 1;
            if (i < text.size() && !isTclSpace(text[i])) {
                return false;
            }
        } else {
            for (; i < text.size() && !isTclSpace(text[i]); ++i) {
                if (text[i] != '\\') {
                    element.push_back(text[i]);
                    continue;
                }
                if (++i == text.size()) {
                    return false;
                }
                if (const char lineBreak = breakOfEscapeLetter(text[i])) {
                    element.push_back(lineBreak);
                } else if (isEscapedAsItself(text[i])) {
                    element.push_back(text[i]);
                } else {
                    return false;
                }
            }
        }
        elements.push_back(element);
    }
}

void checkWildcards(const std::string& pattern, const std::string& text)
{
    const bool withCase = matchWildcards(pattern, text, true);
    const bool withoutCase = matchWildcards(pattern, text, false);
    // Ignoring case only ever accepts more characters, but where a character fails decides
    // where the search for the next alternative starts, and a ',' inside a class can end that
    // search. Without a ',' there is no next alternative, and without a class every ',' ends
    // an alternative: the answer is then whether one alternative matches, which ignoring case
    // keeps.
    if (pattern.find('[') == std::string::npos || pattern.find(',') == std::string::npos) {
        FUZZ_CHECK(!withCase || withoutCase);
    }
    FUZZ_CHECK(matchWildcards("*", text, true));
    FUZZ_CHECK(matchWildcards(pattern + ",*", text, true));
    if (text.find_first_of("*?[,") == std::string::npos) {
        FUZZ_CHECK(matchWildcards(text, text, true));
    }

    const bool small = pattern.size() <= maxBacktrackingLength &&
                       text.size() <= maxBacktrackingLength &&
                       std::count(pattern.begin(), pattern.end(), '*') <= maxBacktrackingStars;
    if (small && !(pattern == "[]" && text.empty())) {
        FUZZ_CHECK(withCase == backtrackingMatch(pattern, 0, text, 0, true));
        FUZZ_CHECK(withoutCase == backtrackingMatch(pattern, 0, text, 0, false));
    }
}

void checkTclQuoting(const std::string& text)
{
    const std::string quoted = tclQuote(text);
    const std::string escaped = tclEscape(text);
    std::vector<std::string> elements;
    FUZZ_CHECK(readTclList(quoted, elements));
    FUZZ_CHECK(elements.size() == 1 && elements[0] == text);
    if (!text.empty()) {
        elements.clear();
        FUZZ_CHECK(readTclList(escaped, elements));
        FUZZ_CHECK(elements.size() == 1 && elements[0] == text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string pattern = input.ConsumeRandomLengthString();
    const std::string text = input.ConsumeRemainingBytesAsString();
    checkWildcards(pattern, text);
    checkTclQuoting(pattern);
    checkTclQuoting(text);
    return 0;
}
