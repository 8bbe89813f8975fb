#ifndef BENCH_SEEDEDRANDOM_H
#define BENCH_SEEDEDRANDOM_H

#include <cstdint>
#include <random>
#include <vector>

namespace dtwst2 {
namespace bench {

// Random numbers that are the same for the same seed on every machine and standard library:
// the engine is fully specified, and the draws and shuffles below are our own.
class SeededRandom {
public:
    explicit SeededRandom(std::uint32_t seed);

    // A number in [0, bound); bound must be positive.
    std::uint64_t below(std::uint64_t bound);
    // A number in [low, high], both inclusive.
    int between(int low, int high);
    // 0, 1, ..., count - 1 in a random order.
    std::vector<std::size_t> permutation(std::size_t count);

private:
    std::mt19937_64 engine_;
};

}  // namespace bench
}  // namespace dtwst2

#endif
