/*
 * Flattens a point into name and net records for the dumpers, letting the point itself list its
 * simple members through collectPointData.
 */
#include "swapengine/debug/pointRecords.h"

#include "swapengine/interfaces/IComponent.h"
#include "swapengine/model/CConnectionPointBase.h"

namespace dtwst2 {

std::vector<SPointRecord> describePoint(const data::CConnectionPointBase* point)
{
    data::PointDataListPtr data(new data::PointDataList);
    point->collectPointData(data);
    const data::IComponent* component = point->getComponent();
    std::vector<SPointRecord> records;
    for (const data::SConPointData* datum : *data) {
        SPointRecord record;
        // Without a component there is no table to look the index up in.
        record.netName = component ? component->getNetName(datum->netIndex) : std::string();
        record.pointName = datum->name;
        records.push_back(record);
    }
    return records;
}

}  // namespace dtwst2
