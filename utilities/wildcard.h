#ifndef UTILITIES_WILDCARD_H
#define UTILITIES_WILDCARD_H

#include <cstddef>
#include <string>

namespace utilities {

// Matches text against a list of wildcard patterns separated by ',': '*' matches any run,
// '?' one character, '[...]' one member of a class of characters and ranges x-y. There is no
// escape: a ',' always ends an alternative, even inside a class. ("*.txt,*.log", "a.LOG",
// false) => true; the pattern "[]" matches the empty text, as does "abc," (its empty last
// alternative). Runs in time proportional to pattern length times text length.
bool matchWildcards(const std::string& patterns, const std::string& text, bool caseSensitive);

// The matching step from a pattern position and a text position: text points into wholeText
// with textCount characters to its end, and every alternative after a ',' starts again at the
// beginning of wholeText.
bool matchAlternatives(const char* pattern, std::size_t patternCount, const char* text,
                       std::size_t textCount, bool caseSensitive, const char* wholeText,
                       std::size_t wholeCount);

// How many pattern characters the class starting at '[' takes up, both brackets included,
// when c is a member; 0 when it is not or when no ']' closes the class. "[]" accepts nothing,
// and in "[a-]" the ']' is the range's upper bound, leaving the class unclosed.
std::size_t matchCharClass(const char* pattern, std::size_t count, char c, bool caseSensitive);

// c lies between the bounds (in either order, as signed 8-bit codes, inclusive); ignoring case,
// a letter also lies in a range of letters when its upper case lies between theirs:
// ('q', 'A', 'Z', false) => true.
bool charInRange(char c, char bound1, char bound2, bool caseSensitive);

// Equality, through toupper unless caseSensitive.
bool charEquals(char a, char b, bool caseSensitive);

// Moves cursor just past the next ',' among the remaining characters and shortens remaining to
// match; false, with nothing changed, when there is no ',' left.
bool skipPastComma(const char*& cursor, std::size_t& remaining);

}  // namespace utilities

#endif
