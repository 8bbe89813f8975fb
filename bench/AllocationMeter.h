#ifndef BENCH_ALLOCATIONMETER_H
#define BENCH_ALLOCATIONMETER_H

#include <cstddef>

namespace dtwst2 {
namespace bench {

// Counts the bytes held through the program's operator new, which the program that links
// this module replaces; the peak is the most held at once since the last restart.
class AllocationMeter {
public:
    static std::size_t heldBytes();
    static std::size_t peakBytes();
    // The peak starts again from what is held now.
    static void restartPeak();
};

}  // namespace bench
}  // namespace dtwst2

#endif
