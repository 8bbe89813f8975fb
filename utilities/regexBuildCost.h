#ifndef UTILITIES_REGEXBUILDCOST_H
#define UTILITIES_REGEXBUILDCOST_H

#include <cstdint>
#include <string>

namespace utilities {

// An upper bound, in units of about a nanosecond, of the work that Boost.Regex 1.81 does to
// build an expression from a pattern in its default Perl syntax, found without building it.
// The builder walks every path through a lookbehind to find its width, and walks on from each
// alternative and repeat to find the characters that can start it, through every alternative
// it has not yet mapped: those of a repeat or a recursed group that the walk comes back to,
// and those that can only end at the end of the text. The bound follows the pattern's
// structure as Boost reads it (escapes, \Q...\E, character classes, comments, (?x) mode,
// quantifiers, groups of every kind) and counts more wherever the builder could do more.
// It saturates at the largest value, which it also gives for groups nested deeper than Boost
// allows. "(?<=" + 16 times "(|||)" + "x|y)", which takes Boost 41 s, reaches 5.4e10.
std::uint64_t regexBuildCost(const std::string& pattern);

}  // namespace utilities

#endif
