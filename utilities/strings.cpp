#include "utilities/strings.h"

#include "utilities/platform/caseCompare.h"

#include <boost/tokenizer.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

namespace utilities {

namespace {

char lowered(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

char uppered(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool isSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool isControl(char c)
{
    return std::iscntrl(static_cast<unsigned char>(c)) != 0;
}

int findIgnoreCase(const char* text, std::size_t textLength, const char* pattern,
                   std::size_t patternLength)
{
    if (textLength == 0) {
        return -1;
    }
    const char* end = text + textLength;
    const char* found = searchIgnoreCase(text, end, pattern, pattern + patternLength);
    return found == end ? -1 : static_cast<int>(found - text);
}

template <class Container>
void joinElements(std::string* out, const Container& elements, char separator)
{
    if (out == nullptr) {
        return;
    }
    bool first = true;
    for (const std::string& element : elements) {
        if (!first) {
            out->push_back(separator);
        }
        out->append(element);
        first = false;
    }
}

}  // namespace

std::string toLower(const std::string& text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lowered);
    return result;
}

std::string toUpper(const std::string& text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), uppered);
    return result;
}

bool charEqualsIgnoreCase(char a, char b)
{
    return lowered(a) == lowered(b);
}

bool equalsIgnoreCase(const std::string& a, const std::string& b)
{
    return compareIgnoreCase(a, b) == 0;
}

bool equalsIgnoreCase(const char* a, const std::string& b)
{
    return compareIgnoreCase(a, b) == 0;
}

bool equalsIgnoreCase(const std::string& a, const char* b)
{
    return compareIgnoreCase(a, b) == 0;
}

bool equalsIgnoreCase(const char* a, const char* b)
{
    return platform::compareIgnoreCase(a, b) == 0;
}

bool equalsIgnoreCase(const std::wstring& a, const std::wstring& b)
{
    return compareIgnoreCase(a, b) == 0;
}

bool equalsIgnoreCase(const wchar_t* a, const std::wstring& b)
{
    return compareIgnoreCase(a, b) == 0;
}

bool equalsIgnoreCase(const std::wstring& a, const wchar_t* b)
{
    return compareIgnoreCase(a, b) == 0;
}

int compareIgnoreCase(const std::string& a, const std::string& b)
{
    return platform::compareIgnoreCase(a.c_str(), b.c_str());
}

int compareIgnoreCase(const std::wstring& a, const std::wstring& b)
{
    return platform::compareIgnoreCaseWide(a.c_str(), b.c_str());
}

int compareIgnoreCase(const char* a, const std::string& b)
{
    return platform::compareIgnoreCase(a, b.c_str());
}

int compareIgnoreCase(const std::string& a, const char* b)
{
    return platform::compareIgnoreCase(a.c_str(), b);
}

int compareIgnoreCase(const wchar_t* a, const std::wstring& b)
{
    return platform::compareIgnoreCaseWide(a, b.c_str());
}

int compareIgnoreCase(const std::wstring& a, const wchar_t* b)
{
    return platform::compareIgnoreCaseWide(a.c_str(), b);
}

bool lexicographicLess(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char left, char right) {
                                            return static_cast<signed char>(left) <
                                                   static_cast<signed char>(right);
                                        });
}

const char* searchIgnoreCase(const char* begin, const char* end, const char* patternBegin,
                             const char* patternEnd)
{
    return std::search(begin, end, patternBegin, patternEnd, charEqualsIgnoreCase);
}

int findIgnoreCase(const char* text, const char* pattern)
{
    return findIgnoreCase(text, std::strlen(text), pattern, std::strlen(pattern));
}

int findIgnoreCase(const std::string& text, const std::string& pattern)
{
    return findIgnoreCase(text.data(), text.size(), pattern.data(), pattern.size());
}

int findIgnoreCase(const char* text, const std::string& pattern)
{
    return findIgnoreCase(text, std::strlen(text), pattern.data(), pattern.size());
}

int findIgnoreCase(const std::string& text, const char* pattern)
{
    return findIgnoreCase(text.data(), text.size(), pattern, std::strlen(pattern));
}

bool isIdentifierChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool isAscii(char c)
{
    return static_cast<std::uint32_t>(c) < 128;
}

bool isBracket(char c)
{
    return c != '\0' && std::strchr("()<>[]{}", c) != nullptr;
}

std::string trimLeft(const std::string& text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
    return std::string(first, text.end());
}

std::string trimRight(const std::string& text)
{
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace);
    return std::string(text.begin(), last.base());
}

std::string trim(const std::string& text)
{
    return trimLeft(trimRight(text));
}

std::string trimAndUnquote(const std::string& text)
{
    std::string result = trim(text);
    if (!result.empty() && result.front() == '"') {
        result.erase(0, 1);
    }
    if (!result.empty() && result.back() == '"') {
        result.pop_back();
    }
    return result;
}

std::istream& getLineTrimmed(std::istream& in, std::string& line)
{
    line.clear();
    if (std::getline(in, line)) {
        while (!line.empty() && isControl(line.back())) {
            line.pop_back();
        }
    }
    return in;
}

std::string quote(const std::string& text)
{
    return text.empty() ? text : '"' + text + '"';
}

std::string unquote(const std::string& text)
{
    if (text.empty() || text.front() != '"' || text.back() != '"') {
        return text;
    }
    return text.size() == 1 ? std::string() : text.substr(1, text.size() - 2);
}

std::string padLeft(const std::string& text, unsigned width, char fill)
{
    if (text.size() >= width) {
        return text;
    }
    return std::string(width - text.size(), fill) + text;
}

std::size_t eraseChar(std::string& text, char c)
{
    const std::size_t before = text.size();
    text.erase(std::remove(text.begin(), text.end(), c), text.end());
    return before - text.size();
}

std::string withoutChar(const std::string& text, char c)
{
    std::string result(text);
    eraseChar(result, c);
    return result;
}

void removeChar(std::string& text, char c)
{
    eraseChar(text, c);
}

std::string removeChars(const std::string& text, const std::string& characters)
{
    std::string result;
    for (char c : text) {
        if (characters.find(c) == std::string::npos) {
            result.push_back(c);
        }
    }
    return result;
}

std::string replaceChar(const std::string& text, char c, char replacement)
{
    std::string result(text);
    std::replace(result.begin(), result.end(), c, replacement);
    return result;
}

std::string replaceAll(const std::string& text, const std::string& pattern,
                       const std::string& replacement)
{
    if (pattern.empty()) {
        return text;
    }
    std::string result;
    std::size_t start = 0;
    for (std::size_t found = text.find(pattern); found != std::string::npos;
         found = text.find(pattern, start)) {
        result.append(text, start, found - start);
        result.append(replacement);
        start = found + pattern.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

std::string withoutNewlines(const std::string& text)
{
    return removeChars(text, "\n\r");
}

void removeNewlines(std::string& text)
{
    text = withoutNewlines(text);
}

int splitOnce(StringPair& parts, const std::string& text, char separator)
{
    parts.first.clear();
    parts.second.clear();
    if (text.empty()) {
        return 0;
    }
    const std::size_t found = text.find(separator);
    if (found == std::string::npos) {
        parts.first = text;
    } else {
        parts.first = text.substr(0, found);
        parts.second = text.substr(found + 1);
    }
    return static_cast<int>(!parts.first.empty()) + static_cast<int>(!parts.second.empty());
}

std::size_t split(StringList& pieces, const std::string& text, char separator)
{
    const std::string terminated(text.c_str());
    if (terminated.empty()) {
        return pieces.size();
    }
    std::size_t start = 0;
    for (std::size_t found = terminated.find(separator); found != std::string::npos;
         found = terminated.find(separator, start)) {
        pieces.push_back(terminated.substr(start, found - start));
        start = found + 1;
    }
    pieces.push_back(terminated.substr(start));
    return pieces.size();
}

std::size_t splitAny(StringList& pieces, const std::string& text, const std::string& separators,
                     bool skipEmpty)
{
    if (text.empty()) {
        return pieces.size();
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t found = text.find_first_of(separators, start);
        const bool separatorFound = found != std::string::npos;
        const std::size_t end = separatorFound ? found : text.size();
        if (!(skipEmpty && end == start && separatorFound)) {
            pieces.push_back(text.substr(start, end - start));
        }
        if (!separatorFound) {
            return pieces.size();
        }
        start = found + 1;
    }
}

std::size_t splitToSet(StringSet& pieces, const std::string& text, char separator)
{
    StringList list;
    split(list, text, separator);
    pieces.insert(list.begin(), list.end());
    return pieces.size();
}

StringList splitList(const std::string& text)
{
    const boost::char_separator<char> separator(";");
    const boost::tokenizer<boost::char_separator<char>> tokens(text, separator);
    return StringList(tokens.begin(), tokens.end());
}

void join(std::string* out, const StringList& elements, char separator)
{
    joinElements(out, elements, separator);
}

void join(std::string* out, const StringSet& elements, char separator)
{
    joinElements(out, elements, separator);
}

}  // namespace utilities
