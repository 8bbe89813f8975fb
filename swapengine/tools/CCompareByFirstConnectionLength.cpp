#include "swapengine/tools/CCompareByFirstConnectionLength.h"

#include "swapengine/model/CConnection.h"
#include "swapengine/model/CConnectionPointBase.h"

namespace dtwst2 {
namespace tools {

namespace {

double firstConnectionLength(const data::CConnectionPointBase* point)
{
    const data::CConnection* first = point->getFirstConnection();
    return first == nullptr ? 0.0 : first->getLength();
}

}  // namespace

bool CCompareByFirstConnectionLength::operator()(const data::CConnectionPointBase* a,
                                                 const data::CConnectionPointBase* b) const
{
    return firstConnectionLength(a) > firstConnectionLength(b);
}

}  // namespace tools
}  // namespace dtwst2
