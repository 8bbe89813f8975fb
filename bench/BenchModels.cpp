/*
 * Lists the benchmarked models family by family, in the order of allFamilies and with sizes
 * rising: seven families of four sizes and one large board make 29. Names join family and size.
 */
#include "bench/BenchModels.h"

namespace dtwst2 {
namespace bench {

std::vector<SBenchModel> benchModels()
{
    std::vector<SBenchModel> models;
    for (LayoutFamily family : allFamilies()) {
        for (std::size_t connections : {100, 1000, 4000, 10000}) {
            models.push_back(SBenchModel{family, connections});
        }
    }
    models.push_back(SBenchModel{LayoutFamily::wholeBoard, 50000});
    return models;
}

std::string benchModelName(const SBenchModel& model)
{
    return familyName(model.family) + "/" + std::to_string(model.connections);
}

}  // namespace bench
}  // namespace dtwst2
