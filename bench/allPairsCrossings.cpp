/*
 * Counts crossings by brute force, in time that grows with the square of the list's length.
 */
#include "bench/allPairsCrossings.h"

#include "swapengine/model/connectionCrossing.h"

namespace dtwst2 {
namespace bench {

std::uint64_t countCrossingsOfAllPairs(const data::ConnectionList& connections)
{
    std::uint64_t crossings = 0;
    for (data::ConnectionList::const_iterator i = connections.begin(); i != connections.end();
         ++i) {
        // Starting past i skips self-tests and repeats: 4 connections take 3 + 2 + 1 = 6 tests.
        data::ConnectionList::const_iterator j = i;
        for (++j; j != connections.end(); ++j) {
            if (data::connectionsCross(*i, *j)) {
                ++crossings;
            }
        }
    }
    return crossings;
}

}  // namespace bench
}  // namespace dtwst2
