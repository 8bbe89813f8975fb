/*
 * Turns the raw draws of one 64-bit engine into bounded numbers and shuffles, all by way of
 * below(). Each draw advances that engine, so the order of calls decides the results too.
 */
#include "bench/SeededRandom.h"

#include <limits>
#include <numeric>
#include <utility>

namespace dtwst2 {
namespace bench {

SeededRandom::SeededRandom(std::uint32_t seed) : engine_(seed) {}

std::uint64_t SeededRandom::below(std::uint64_t bound)
{
    // Draws past the last whole multiple of bound are redrawn, so every value is equally likely.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % bound;
    std::uint64_t draw = engine_();
    while (draw >= limit) {
        draw = engine_();
    }
    return draw % bound;
}

int SeededRandom::between(int low, int high)
{
    // Widened before subtracting, as the distance between two ints can exceed an int; low must not
    // exceed high.
    const std::int64_t difference = static_cast<std::int64_t>(high) - low;
    const std::uint64_t span = static_cast<std::uint64_t>(difference) + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(below(span)));
}

std::vector<std::size_t> SeededRandom::permutation(std::size_t count)
{
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t(0));
    // Fisher-Yates from the end: slot i - 1 swaps with one of the first i slots, possibly itself.
    for (std::size_t i = count; i > 1; --i) {
        std::swap(order[i - 1], order[below(i)]);
    }
    return order;
}

}  // namespace bench
}  // namespace dtwst2
