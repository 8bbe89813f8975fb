#ifndef SWAPENGINE_MODEL_CCONNECTION_H
#define SWAPENGINE_MODEL_CCONNECTION_H

#include "swapengine/interfaces/IConnection.h"

namespace dtwst2 {
namespace data {

// A straight connection between two points; it owns neither end.
class DTWST2_API CConnection : public IConnection {
public:
    // Attaches itself to the first end, then to the second; both must be non-null.
    CConnection(CConnectionPointBase* first, CConnectionPointBase* second);
    // A copy would be listed by no end.
    CConnection(const CConnection&) = delete;
    CConnection& operator=(const CConnection&) = delete;
    // Leaves its ends and their lists alone.
    ~CConnection() override;

    CConnectionPointBase* getFirst() const override;
    CConnectionPointBase* getSecond() const override;
    // Store the new end only; no connection list is touched.
    virtual void setFirst(CConnectionPointBase* point);
    virtual void setSecond(CConnectionPointBase* point);
    // The rounded distance of the two ends' locations.
    virtual double getLength() const;
    // Replaces the first end when it is oldEnd, else the second when that is; one end at most.
    virtual void replaceEnd(CConnectionPointBase* oldEnd, CConnectionPointBase* newEnd);
    // The second end for the first, the first end for the second, null for any other point.
    virtual CConnectionPointBase* getOtherEnd(CConnectionPointBase* point) const;

private:
    CConnectionPointBase* first_;
    CConnectionPointBase* second_;
};

}  // namespace data
}  // namespace dtwst2

#endif
