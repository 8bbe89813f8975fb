#ifndef UTILITIES_STRINGS_H
#define UTILITIES_STRINGS_H

#include <cstddef>
#include <istream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace utilities {

using StringList = std::vector<std::string>;
using StringSet = std::set<std::string>;
using StringPair = std::pair<std::string, std::string>;

// Case folding with tolower / toupper, character by character.
std::string toLower(const std::string& text);
std::string toUpper(const std::string& text);

// tolower of both characters is equal.
bool charEqualsIgnoreCase(char a, char b);

// Both texts, read up to their first NUL, are equal after tolower of every character.
bool equalsIgnoreCase(const std::string& a, const std::string& b);
bool equalsIgnoreCase(const char* a, const std::string& b);
bool equalsIgnoreCase(const std::string& a, const char* b);
bool equalsIgnoreCase(const char* a, const char* b);
bool equalsIgnoreCase(const std::wstring& a, const std::wstring& b);
bool equalsIgnoreCase(const wchar_t* a, const std::wstring& b);
bool equalsIgnoreCase(const std::wstring& a, const wchar_t* b);

// Three-way comparison of the texts up to their first NUL after folding both to lower case,
// as unsigned values; a proper prefix comes first: ("a_", "aB") => negative.
int compareIgnoreCase(const std::string& a, const std::string& b);
int compareIgnoreCase(const std::wstring& a, const std::wstring& b);
int compareIgnoreCase(const char* a, const std::string& b);
int compareIgnoreCase(const std::string& a, const char* b);
int compareIgnoreCase(const wchar_t* a, const std::wstring& b);
int compareIgnoreCase(const std::wstring& a, const wchar_t* b);

// a comes before b with characters compared as signed 8-bit values, so codes 128 to 255 sort
// before all others; a proper prefix comes first: ("ab", "abc") => true.
bool lexicographicLess(const std::string& a, const std::string& b);

// Where [patternBegin, patternEnd) first occurs in [begin, end) ignoring case, or end; an
// empty pattern occurs at begin.
const char* searchIgnoreCase(const char* begin, const char* end, const char* patternBegin,
                             const char* patternEnd);

// Index of the first occurrence of pattern in text ignoring case, or -1. An empty pattern is
// found at 0 in a non-empty text and not at all in an empty one: ("Hello", "LL") => 2.
int findIgnoreCase(const char* text, const char* pattern);
int findIgnoreCase(const std::string& text, const std::string& pattern);
int findIgnoreCase(const char* text, const std::string& pattern);
int findIgnoreCase(const std::string& text, const char* pattern);

// isalnum, or '_'.
bool isIdentifierChar(char c);
// The character's value taken as an unsigned 32-bit number is below 128 (a negative char is not).
bool isAscii(char c);
// One of ( ) < > [ ] { }.
bool isBracket(char c);

// Copies without the leading, the trailing, or both leading and trailing white space (isspace).
std::string trimLeft(const std::string& text);
std::string trimRight(const std::string& text);
std::string trim(const std::string& text);

// trim, then a leading and a trailing double quote removed independently of each other:
// ' "x" ' => x, "x => x, x" => x, a lone double quote => empty.
std::string trimAndUnquote(const std::string& text);

// Reads one line (the LF is consumed, not stored) and removes every control character from
// its end, CR and TAB included. Returns the stream; line is empty when nothing could be read.
std::istream& getLineTrimmed(std::istream& in, std::string& line);

// The text in double quotes; the empty text stays empty.
std::string quote(const std::string& text);

// Without the enclosing double quotes when the text both begins and ends with one; a lone
// double quote gives the empty text; otherwise unchanged.
std::string unquote(const std::string& text);

// Fill characters in front up to width: ("abc", 5, '0') => 00abc; a longer text is unchanged.
std::string padLeft(const std::string& text, unsigned width, char fill);

// Removes every c from text in place; answers how many were removed.
std::size_t eraseChar(std::string& text, char c);
// A copy without any c.
std::string withoutChar(const std::string& text, char c);
// Removes every c from text in place.
void removeChar(std::string& text, char c);
// A copy without any character that occurs in characters.
std::string removeChars(const std::string& text, const std::string& characters);
// A copy with every c replaced by replacement.
std::string replaceChar(const std::string& text, char c, char replacement);

// Replaces every occurrence of pattern from left to right; the search goes on after the
// inserted replacement, so occurrences never overlap and inserted text is never searched:
// ("aaa", "aa", "b") => ba. An empty pattern leaves the text unchanged.
std::string replaceAll(const std::string& text, const std::string& pattern,
                       const std::string& replacement);

// A copy without any LF or CR.
std::string withoutNewlines(const std::string& text);
// Removes every LF and CR in place.
void removeNewlines(std::string& text);

// Splits at the first separator: "a=b=c" => (a, b=c); without a separator first is the whole
// text. Both parts are cleared first; answers how many of them are non-empty.
int splitOnce(StringPair& parts, const std::string& text, char separator);

// Appends the pieces between separators, empty ones included: "a,,b," => a, "", b, "". The text
// is read up to its first NUL, so a NUL separator never splits and gives the text as one piece.
// An empty text appends nothing. Answers the list's size afterwards.
std::size_t split(StringList& pieces, const std::string& text, char separator);

// Appends the pieces between any of separators. With skipEmpty empty pieces between
// separators are dropped but the last piece always stays: ("a,,b,", ",", true) => a, b, "".
// An empty text appends nothing. Answers the list's size afterwards.
std::size_t splitAny(StringList& pieces, const std::string& text, const std::string& separators,
                     bool skipEmpty);

// split, then every piece added to the set. Answers the set's size afterwards.
std::size_t splitToSet(StringSet& pieces, const std::string& text, char separator);

// The non-empty tokens between ';' characters: "a;;b;" => a, b.
StringList splitList(const std::string& text);

// Appends the elements to *out with separator between them; a null out or no elements leaves
// everything unchanged: (x; a, b, c; ',') => xa,b,c.
void join(std::string* out, const StringList& elements, char separator);
void join(std::string* out, const StringSet& elements, char separator);

}  // namespace utilities

#endif
