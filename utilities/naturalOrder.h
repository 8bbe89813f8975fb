#ifndef UTILITIES_NATURALORDER_H
#define UTILITIES_NATURALORDER_H

#include <cstddef>
#include <string>

namespace utilities {

// Three-way comparison that walks both texts in step and compares every run of digits by its
// value: ("a2", "a10") => negative. Other characters compare as signed 8-bit codes, after
// tolower unless caseSensitive. When either text is used up outside a digit run, the answer
// is the sign of the length difference, so different texts can compare equal:
// ("a01b", "a1bc") => 0, ("a01", "a1") => positive. Not a strict weak order.
int naturalCompare(const std::string& a, const std::string& b, bool caseSensitive);

// Three-way comparison of names by their trailing numbers, ignoring case: ("pin[3]",
// "pin[12]") => negative, ("AB2", "A10") => positive (the longer prefix is greater),
// ("a01", "a1") => negative (equal values, then the texts decide). A digit run too long for
// 32 bits reads as the largest 32-bit value.
int compareNumberedNames(const std::string& a, const std::string& b);

// The indexes of the first and last digit of the number at the end of text, which may be
// followed by one bracket: "D12" => 1, 2; "pin[12]" => 4, 5; "A(7)" => 2, 2. Both are
// std::string::npos when there is none: "A)", "A", "".
void findTrailingNumber(const std::string& text, std::size_t& first, std::size_t& last);

// Case-insensitive comparison of the first min(lengthA, lengthB) characters (ending at a NUL);
// when they agree, the longer prefix is the greater: ("AB", 2, "Ax", 1) => 1.
int comparePrefixIgnoreCase(const std::string& a, std::size_t lengthA, const std::string& b,
                            std::size_t lengthB);

}  // namespace utilities

#endif
