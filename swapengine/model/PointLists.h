#ifndef SWAPENGINE_MODEL_POINTLISTS_H
#define SWAPENGINE_MODEL_POINTLISTS_H

#include "geometry/Export.h"

#include <boost/shared_ptr.hpp>

#include <list>
#include <set>

namespace dtwst2 {
namespace data {

class CConnectionPointBase;
class CConnection;

// Lists handed between the engine's parts; they never own their points or connections.
typedef std::list<CConnectionPointBase*> PointList;
typedef boost::shared_ptr<PointList> PointListPtr;
typedef std::list<CConnection*> ConnectionList;
typedef boost::shared_ptr<ConnectionList> ConnectionListPtr;

// Orders points by the number each took from one library-wide counter when it was made, so
// that sets of points iterate in the same order in every process.
struct DTWST2_API CompareByIdentity {
    bool operator()(const CConnectionPointBase* a, const CConnectionPointBase* b) const;
};

typedef std::set<CConnectionPointBase*, CompareByIdentity> PointSet;
typedef boost::shared_ptr<PointSet> PointSetPtr;

}  // namespace data
}  // namespace dtwst2

#endif
