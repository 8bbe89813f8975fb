#include "host/ControlCharacters.h"

#include <cstddef>
#include <cstdio>

namespace detwist {

namespace {

bool isContinuationByte(unsigned char c)
{
    return (c & 0xc0) == 0x80;
}

// The length of the valid UTF-8 sequence of two to four bytes at text[start], or 0 when the
// byte there begins none. The second byte's range rules out overlong forms (after E0 and F0),
// surrogates (after ED) and code points above U+10FFFF (after F4).
std::size_t multibyteLength(const std::string& text, std::size_t start)
{
    const unsigned char lead = static_cast<unsigned char>(text[start]);
    std::size_t length = 0;
    unsigned char secondLeast = 0x80;
    unsigned char secondGreatest = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        secondLeast = lead == 0xe0 ? 0xa0 : 0x80;
        secondGreatest = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        secondLeast = lead == 0xf0 ? 0x90 : 0x80;
        secondGreatest = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    if (text.size() - start < length) {
        return 0;
    }
    const unsigned char second = static_cast<unsigned char>(text[start + 1]);
    if (second < secondLeast || second > secondGreatest) {
        return 0;
    }
    for (std::size_t index = start + 2; index < start + length; ++index) {
        if (!isContinuationByte(static_cast<unsigned char>(text[index]))) {
            return 0;
        }
    }
    return length;
}

}  // namespace

bool isControlCharacter(char c)
{
    const unsigned code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7f;
}

std::string escapedForMessage(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    std::size_t index = 0;
    while (index < text.size()) {
        const char c = text[index];
        const unsigned char code = static_cast<unsigned char>(c);
        char escaped[8];
        if (code >= 0x80) {
            const std::size_t length = multibyteLength(text, index);
            if (length > 0) {
                result.append(text, index, length);
                index += length;
                continue;
            }
            std::snprintf(escaped, sizeof escaped, "\\x%02X", code);
            result += escaped;
        } else if (c == '\\') {
            result += "\\\\";
        } else if (!isControlCharacter(c)) {
            result += c;
        } else if (c == '\n') {
            result += "\\n";
        } else if (c == '\t') {
            result += "\\t";
        } else if (c == '\r') {
            result += "\\r";
        } else {
            std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
            result += escaped;
        }
        ++index;
    }
    return result;
}

}  // namespace detwist
