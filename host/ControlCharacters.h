#ifndef HOST_CONTROLCHARACTERS_H
#define HOST_CONTROLCHARACTERS_H

#include <optional>
#include <string>

namespace detwist {

// The code point of the first character of the UTF-8 text that would break an output line, or
// fake another: a control character (below U+0020, U+007F to U+009F, such as U+0085, the next
// line) or a line or paragraph separator (U+2028, U+2029); nothing when the text holds none.
// Bytes that are not part of a valid UTF-8 sequence are passed over.
std::optional<unsigned> findLineBreakingCharacter(const std::string& text);

// The text as one line of valid UTF-8, escaped as in JSON: a backslash as \\, each character
// that would break the line as \n, \t, \r or \u001b (\u0085, \u2028), and each byte that is
// not part of a valid UTF-8 sequence (an overlong form, a surrogate, a code point above
// U+10FFFF, a sequence cut short) as \xFF. Other multibyte sequences stay as they are. As C++
// literals: "B\\n" => "B\\\\n", "B\n" => "B\\n", "U\xff" => "U\\xFF", "\xc3\xa9" (an e acute) =>
// "\xc3\xa9", "\xc2\x85" (the next line) => "\\u0085".
std::string escapedForMessage(const std::string& text);

}  // namespace detwist

#endif
