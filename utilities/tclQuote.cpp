#include "utilities/tclQuote.h"

namespace utilities {

namespace {

bool holdsAnyOf(const std::string& text, const char* characters)
{
    return text.find_first_of(characters) != std::string::npos;
}

bool isEscapedAnywhere(char c)
{
    switch (c) {
    case '\t':
    case ' ':
    case '$':
    case ';':
    case '[':
    case '\\':
    case '{':
    case '}':
        return true;
    default:
        return false;
    }
}

bool isEscapedFirst(char c)
{
    return c == '"' || c == '#';
}

// The letter of the escape for a line or page break, which Tcl reads as blanks between list
// elements: LF => 'n'; 0 for every other character.
char breakEscapeLetter(char c)
{
    switch (c) {
    case '\n':
        return 'n';
    case '\r':
        return 'r';
    case '\v':
        return 'v';
    case '\f':
        return 'f';
    default:
        return 0;
    }
}

}  // namespace

std::string tclEscape(const std::string& text)
{
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (const char letter = breakEscapeLetter(c)) {
            escaped.push_back('\\');
            escaped.push_back(letter);
            continue;
        }
        if (isEscapedAnywhere(c) || (i == 0 && isEscapedFirst(c))) {
            escaped.push_back('\\');
        }
        escaped.push_back(c);
    }
    return escaped;
}

std::string tclQuote(const std::string& text)
{
    if (holdsAnyOf(text, "{}\\\n") || (!text.empty() && isEscapedFirst(text.front()))) {
        return tclEscape(text);
    }
    if (text.empty() || holdsAnyOf(text, " \t\r\v\f[$;")) {
        return "{" + text + "}";
    }
    return text;
}

}  // namespace utilities
