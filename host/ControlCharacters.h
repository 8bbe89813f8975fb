#ifndef HOST_CONTROLCHARACTERS_H
#define HOST_CONTROLCHARACTERS_H

#include <string>

namespace detwist {

// A character below U+0020, or U+007F: one would break an output line, or fake another.
bool isControlCharacter(char c);

// The text with each control character written as in JSON ("\n", "\u001b"), so that a name or
// a path that holds one still prints as one line.
std::string escapedControlCharacters(const std::string& text);

}  // namespace detwist

#endif
