/*
 * Orders texts the way people read numbers in them, in two independent ways. naturalCompare walks
 * both texts together and compares digit runs by value wherever they meet. compareNumberedNames
 * looks just at a number at the end of each name, found by findTrailingNumber, and compares the
 * part before it first. Results are negative, zero or positive, and their size carries no meaning.
 */
#include "utilities/naturalOrder.h"

#include "utilities/platform/caseCompare.h"
#include "utilities/platform/leadingInteger.h"
#include "utilities/strings.h"

#include <algorithm>
#include <cctype>

namespace utilities {

namespace {

constexpr std::size_t noPosition = std::string::npos;

// An index at or past the end answers false, so the loops below can step beyond the last character
// without a test of their own.
bool isDigitAt(const std::string& text, std::size_t i)
{
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// The character as a signed 8-bit code, folded to lower case unless caseSensitive.
int characterCode(char c, bool caseSensitive)
{
    if (caseSensitive) {
        return static_cast<signed char>(c);
    }
    // tolower is defined only for unsigned char values and EOF, so a negative char must be
    // converted before the call.
    return static_cast<signed char>(std::tolower(static_cast<unsigned char>(c)));
}

int lengthOrder(std::size_t a, std::size_t b)
{
    // Subtracting the sizes themselves would wrap round, as they are unsigned; this gives -1, 0 or
    // 1.
    return (a > b) - (a < b);
}

// Moves i past the leading zeros of a digit run, keeping the last digit of an all-zero run.
void skipLeadingZeros(const std::string& text, std::size_t& i)
{
    while (text[i] == '0' && isDigitAt(text, i + 1)) {
        ++i;
    }
}

// Where the text's trailing number begins; for a text without one its length minus one, and
// no position for the empty text.
std::size_t numberedPrefixLength(const std::string& text, std::size_t numberStart)
{
    if (numberStart != noPosition) {
        return numberStart;
    }
    return text.empty() ? noPosition : text.size() - 1;
}

}  // namespace

int naturalCompare(const std::string& a, const std::string& b, bool caseSensitive)
{
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        while (!(isDigitAt(a, i) && isDigitAt(b, j))) {
            if (i >= a.size() || j >= b.size()) {
                // Texts alike up to leading zeros are told apart by their full length: "a01" comes
                // after "a1", 3 characters against 2.
                return lengthOrder(a.size(), b.size());
            }
            const int difference =
                characterCode(a[i], caseSensitive) - characterCode(b[j], caseSensitive);
            ++i;
            ++j;
            if (difference != 0) {
                return difference;
            }
        }
        skipLeadingZeros(b, j);
        skipLeadingZeros(a, i);
        int firstDifference = 0;
        // The runs are compared digit by digit without conversion, so their length cannot overflow
        // anything. The longer run is the larger number, and only for equal lengths does the first
        // differing digit decide: "x10" against "x9" gives 1 although '1' is below '9', while "12"
        // against "15" gives '2' - '5' = -3.
        for (;;) {
            if (firstDifference == 0) {
                firstDifference = a[i] - b[j];
            }
            ++i;
            ++j;
            if (!isDigitAt(b, j)) {
                break;
            }
            if (!isDigitAt(a, i)) {
                return -1;
            }
        }
        if (isDigitAt(a, i)) {
            return 1;
        }
        if (firstDifference != 0) {
            return firstDifference;
        }
    }
}

void findTrailingNumber(const std::string& text, std::size_t& first, std::size_t& last)
{
    first = noPosition;
    last = noPosition;
    if (text.empty() || (text.size() == 1 && !isDigitAt(text, 0))) {
        return;
    }
    std::size_t end = text.size() - 1;
    // A text of one character reaches this point only as a digit, so stepping back over a bracket
    // cannot take end below zero.
    if (isBracket(text[end])) {
        --end;
    }
    // i stays one above the index it tests, which lets the unsigned counter stop at 0. In "ab12"
    // it goes 4, 3, 2, and first ends as 2 with last as 3.
    for (std::size_t i = end + 1; i > 0 && isDigitAt(text, i - 1); --i) {
        first = i - 1;
    }
    if (first != noPosition) {
        last = end;
    }
}

int comparePrefixIgnoreCase(const std::string& a, std::size_t lengthA, const std::string& b,
                            std::size_t lengthB)
{
    const int prefixOrder =
        platform::compareIgnoreCaseN(a.c_str(), b.c_str(), std::min(lengthA, lengthB));
    return prefixOrder != 0 ? prefixOrder : lengthOrder(lengthA, lengthB);
}

int compareNumberedNames(const std::string& a, const std::string& b)
{
    std::size_t firstA = noPosition;
    std::size_t lastA = noPosition;
    std::size_t firstB = noPosition;
    std::size_t lastB = noPosition;
    findTrailingNumber(a, firstA, lastA);
    findTrailingNumber(b, firstB, lastB);
    if (firstA == noPosition && firstB == noPosition) {
        return compareIgnoreCase(a, b);
    }
    // Both names have a number here, since the case of none has returned. "pin2" and "pin10" both
    // start theirs at 3, the prefixes match, and 2 - 10 = -8 puts "pin2" first. Equal values, as
    // in "pin02" and "pin2", fall back to the whole text.
    if (firstA == firstB) {
        const int prefixOrder = comparePrefixIgnoreCase(a, firstA, b, firstB);
        if (prefixOrder != 0) {
            return prefixOrder;
        }
        // Both runs are non-negative and clamped to 32 bits, so the difference fits.
        const int valueA = platform::readLeadingInt32(a.c_str() + firstA);
        const int valueB = platform::readLeadingInt32(b.c_str() + firstB);
        if (valueA != valueB) {
            return valueA - valueB;
        }
        return compareIgnoreCase(a, b);
    }
    // The numbers start at different places or one is missing, so their values are not compared.
    // "ab1" and "abc1" agree on two characters, and the shorter prefix, 2 against 3, comes first.
    const int prefixOrder = comparePrefixIgnoreCase(a, numberedPrefixLength(a, firstA), b,
                                                    numberedPrefixLength(b, firstB));
    return prefixOrder != 0 ? prefixOrder : compareIgnoreCase(a, b);
}

}  // namespace utilities
