#ifndef HOST_CONTROLCHARACTERS_H
#define HOST_CONTROLCHARACTERS_H

#include <string>

namespace detwist {

// A character below U+0020, or U+007F: one would break an output line, or fake another.
bool isControlCharacter(char c);

// The text as one line of valid UTF-8, escaped as in JSON: a backslash as \\, each control
// character as \n, \t, \r or \u001b, and each byte that is not part of a valid UTF-8 sequence
// (an overlong form, a surrogate, a code point above U+10FFFF, a sequence cut short) as \xFF.
// Valid multibyte sequences stay as they are. As C++ literals: "B\\n" => "B\\\\n",
// "B\n" => "B\\n", "U\xff" => "U\\xFF", "\xc3\xa9" (an e acute) => "\xc3\xa9".
std::string escapedForMessage(const std::string& text);

}  // namespace detwist

#endif
