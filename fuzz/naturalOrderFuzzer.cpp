// Natural ordering of names on arbitrary texts: both comparisons are antisymmetric and answer
// 0 for a text against itself, and the trailing number lies where it is said to lie.

#include "fuzz/fuzzCheck.h"
#include "utilities/naturalOrder.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

namespace {

using namespace utilities;

// The comparisons may answer with any magnitude, so only signs are set against each other: 7 gives
// 1, -3 gives -1.
int sign(int value)
{
    return (value > 0) - (value < 0);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number may be followed by at most one character: in "U12A" last is 2 and 2 + 2 reaches the
// size 4, while a number reported in "U1AB" would fail.
void checkTrailingNumber(const std::string& text)
{
    std::size_t first = 0;
    std::size_t last = 0;
    findTrailingNumber(text, first, last);
    // A text without a number must give npos for both ends; one npos alone would make the indexing
    // below meaningless.
    if (first == std::string::npos || last == std::string::npos) {
        FUZZ_CHECK(first == last);
        return;
    }
    FUZZ_CHECK(first <= last && last < text.size());
    FUZZ_CHECK(last + 2 >= text.size());
    for (std::size_t i = first; i <= last; ++i) {
        FUZZ_CHECK(isDigit(text[i]));
    }
    // The run must reach as far left as it can: "A12" has to give first = 1, not 2.
    FUZZ_CHECK(first == 0 || !isDigit(text[first - 1]));
}

void checkComparisons(const std::string& a, const std::string& b)
{
    for (const bool caseSensitive : {true, false}) {
        FUZZ_CHECK(naturalCompare(a, a, caseSensitive) == 0);
        FUZZ_CHECK(sign(naturalCompare(a, b, caseSensitive)) ==
                   -sign(naturalCompare(b, a, caseSensitive)));
    }
    FUZZ_CHECK(compareNumberedNames(a, a) == 0);
    FUZZ_CHECK(sign(compareNumberedNames(a, b)) == -sign(compareNumberedNames(b, a)));

    // The lengths include ones past the end of a text: the other text's size may be larger, and
    // npos exceeds both.
    const std::size_t lengths[] = {0, 1, a.size(), b.size(), std::string::npos};
    for (const std::size_t lengthA : lengths) {
        for (const std::size_t lengthB : lengths) {
            FUZZ_CHECK(sign(comparePrefixIgnoreCase(a, lengthA, b, lengthB)) ==
                       -sign(comparePrefixIgnoreCase(b, lengthB, a, lengthA)));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string a = input.ConsumeRandomLengthString();
    const std::string b = input.ConsumeRemainingBytesAsString();
    checkTrailingNumber(a);
    checkTrailingNumber(b);
    checkComparisons(a, b);
    return 0;
}
