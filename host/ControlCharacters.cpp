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

// One character of a text: its code point and its length in bytes, 0 for a byte that begins
// no valid UTF-8 sequence (its code point is then the byte).
struct Character {
    unsigned codePoint;
    std::size_t length;
};

Character characterAt(const std::string& text, std::size_t start)
{
    const unsigned char lead = static_cast<unsigned char>(text[start]);
    if (lead < 0x80) {
        return Character{lead, 1};
    }
    const std::size_t length = multibyteLength(text, start);
    if (length == 0) {
        return Character{lead, 0};
    }
    // The lead byte keeps 5, 4 or 3 bits of the code point, each continuation byte 6.
    unsigned codePoint = lead & (0x7fu >> length);
    for (std::size_t index = start + 1; index < start + length; ++index) {
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[index]) & 0x3fu);
    }
    return Character{codePoint, length};
}

bool breaksLine(unsigned codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7f && codePoint <= 0x9f) || codePoint == 0x2028 ||
           codePoint == 0x2029;
}

}  // namespace

std::optional<unsigned> findLineBreakingCharacter(const std::string& text)
{
    std::size_t index = 0;
    while (index < text.size()) {
        const Character character = characterAt(text, index);
        if (character.length > 0 && breaksLine(character.codePoint)) {
            return character.codePoint;
        }
        index += character.length > 0 ? character.length : 1;
    }
    return std::nullopt;
}

std::string escapedForMessage(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    std::size_t index = 0;
    while (index < text.size()) {
        const Character character = characterAt(text, index);
        char escaped[8];
        if (character.length == 0) {
            std::snprintf(escaped, sizeof escaped, "\\x%02X", character.codePoint);
            result += escaped;
            ++index;
            continue;
        }
        if (character.codePoint == '\\') {
            result += "\\\\";
        } else if (!breaksLine(character.codePoint)) {
            result.append(text, index, character.length);
        } else if (character.codePoint == '\n') {
            result += "\\n";
        } else if (character.codePoint == '\t') {
            result += "\\t";
        } else if (character.codePoint == '\r') {
            result += "\\r";
        } else {
            std::snprintf(escaped, sizeof escaped, "\\u%04x", character.codePoint);
            result += escaped;
        }
        index += character.length;
    }
    return result;
}

}  // namespace detwist
