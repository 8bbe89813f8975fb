#ifndef SWAPENGINE_DIVIDERS_CDIVIDER_H
#define SWAPENGINE_DIVIDERS_CDIVIDER_H

#include "swapengine/model/PointLists.h"
#include "swapengine/model/SSwapInput.h"
#include "swapengine/steps/CStepBase.h"

#include <boost/scoped_ptr.hpp>
#include <boost/shared_ptr.hpp>

namespace dtwst2 {

namespace swapLogic {
class CSwaperBase;
}

namespace dividers {

struct SDividerData;

// Splits one section of the search: picks a first pivot (a first end) and a second pivot (a
// second end), splits both end lists by the line through them into a lower and an upper side,
// offers the first pivot's candidate exchanges best gain first, and builds the two halves.
// It sorts the end lists it was given in place.
class CDivider {
public:
    // Shares the input's two lists.
    CDivider(const SSwapInput& input, boost::shared_ptr<swapLogic::CSwaperBase> swaper);
    // The distinct first and second ends of all connections of the points.
    CDivider(data::PointListPtr points, boost::shared_ptr<swapLogic::CSwaperBase> swaper);
    CDivider(const CDivider&) = delete;
    CDivider& operator=(const CDivider&) = delete;
    virtual ~CDivider();

    // Chooses the pivots: the points nearest the centres of mass, or the first end that best
    // balances the sides, which are then rebalanced if still uneven. Always true.
    virtual bool divide();
    virtual data::CConnectionPointBase* getFirstPivot() const;
    virtual data::CConnectionPointBase* getSecondPivot() const;
    // The next candidate exchange of the first pivot, whose second end becomes the second
    // pivot; a fake step when none is left. Candidates are built and ranked by gain, highest
    // first, on the first call.
    virtual clientCommunication::StepPtr nextStep();
    // The lower sides of both end lists without the touched points, in side order.
    virtual SSwapInput lowerHalf(data::PointSetPtr touched);
    // The upper sides of both end lists without the touched points, in side order.
    virtual SSwapInput upperHalf(data::PointSetPtr touched);

    // Sorts the first sides by decreasing distance from the second pivot and the second sides
    // by decreasing distance from the first pivot.
    void sortSides();
    // Frees the sides once both halves are taken, while the halves are solved; the next
    // partition makes them again, as the next step's does anyway.
    void releaseSides();

private:
    void partition();
    void partitionIfNeeded();
    void choosePivots();
    void rebalance();
    void buildCandidates();

    boost::scoped_ptr<SDividerData> data_;
};

}  // namespace dividers
}  // namespace dtwst2

#endif
