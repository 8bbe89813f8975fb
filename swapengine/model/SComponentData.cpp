#include "swapengine/model/SComponentData.h"

#include "swapengine/model/CComponent.h"
#include "swapengine/model/CConnectionPointBase.h"

namespace dtwst2 {
namespace data {

SComponentData::SComponentData(const std::string& componentName,
                               boost::shared_ptr<clientCommunication::ISwapChecker> checker)
    : name(componentName),
      swapChecker(checker),
      nameGenerator(unnamedPrefix, 0),
      dataModel(nullptr)
{
}

SComponentData::~SComponentData()
{
    for (const PointMap::value_type& entry : points) {
        delete entry.second;
    }
    for (CConnectionPointBase* pair : pairs) {
        delete pair;
    }
}

}  // namespace data
}  // namespace dtwst2
