#include "host/ControlCharacters.h"

#include <cstdio>

namespace detwist {

bool isControlCharacter(char c)
{
    const unsigned code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7f;
}

std::string escapedControlCharacters(const std::string& text)
{
    std::string result;
    for (const char c : text) {
        if (!isControlCharacter(c)) {
            result += c;
        } else if (c == '\n') {
            result += "\\n";
        } else if (c == '\t') {
            result += "\\t";
        } else if (c == '\r') {
            result += "\\r";
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            result += escaped;
        }
    }
    return result;
}

}  // namespace detwist
