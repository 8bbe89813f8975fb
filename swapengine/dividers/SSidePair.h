#ifndef SWAPENGINE_DIVIDERS_SSIDEPAIR_H
#define SWAPENGINE_DIVIDERS_SSIDEPAIR_H

#include "swapengine/model/PointLists.h"

#include <cstddef>

namespace dtwst2 {
namespace dividers {

// The two sides of one end list, split by the divider's line.
struct SSidePair {
    // Two new empty lists.
    SSidePair();
    SSidePair(data::PointListPtr lowerSide, data::PointListPtr upperSide);

    void clear();
    // Removes every entry of the point from both sides.
    void remove(data::CConnectionPointBase* point);
    // The entries of both sides together.
    std::size_t size() const;

    data::PointListPtr lower;
    data::PointListPtr upper;
};

}  // namespace dividers
}  // namespace dtwst2

#endif
