/*
 * Implements the field-free base of a model; assigning through it leaves components and
 * connections untouched.
 */
#include "swapengine/interfaces/IDataModel.h"

namespace dtwst2 {
namespace data {

IDataModel::IDataModel() {}

IDataModel::IDataModel(const IDataModel&) {}

IDataModel& IDataModel::operator=(const IDataModel&)
{
    return *this;
}

IDataModel::~IDataModel() {}

}  // namespace data
}  // namespace dtwst2
