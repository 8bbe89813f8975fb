#include "bench/HostModelWriter.h"

#include <nlohmann/json.hpp>

namespace dtwst2 {
namespace bench {

namespace {

using nlohmann::json;

json componentJson(const SGeneratedComponent& component, unsigned refuseHash)
{
    json points = json::array();
    for (const SGeneratedPoint& point : component.points) {
        json entry = {{"name", point.name}, {"x", point.location.x()}, {"y", point.location.y()}};
        if (point.netIndex != -1) {
            entry["net"] = point.netIndex;
        }
        points.push_back(entry);
    }
    json pairs = json::array();
    for (const SGeneratedPair& pair : component.pairs) {
        pairs.push_back({{"first", pair.first}, {"second", pair.second}, {"net", pair.netIndex}});
    }
    json entry = {{"name", component.name}, {"nets", component.nets}, {"points", points},
                  {"pairs", pairs}};
    if (refuseHash != 0) {
        entry["checker"] = {{"refuseHash", refuseHash}};
    }
    return entry;
}

json endJson(const SGeneratedModel& model, const SPointReference& end)
{
    const SGeneratedComponent& component = model.components[end.component];
    return json::array({component.name, component.points[end.point].name});
}

json requestsJson(const SGeneratedModel& model)
{
    json requests = json::object();
    for (const SGeneratedGroup& group : model.groups) {
        requests[group.component].push_back(
            {{"points", group.pointNames}, {"isDiffOnly", group.isDiffOnly}});
    }
    return requests;
}

}  // namespace

void writeHostModel(const SGeneratedModel& model, const SHostFile& file, std::ostream& out)
{
    json components = json::array();
    for (const SGeneratedComponent& component : model.components) {
        components.push_back(componentJson(component, file.refuseHash));
    }
    json connections = json::array();
    for (const SGeneratedConnection& connection : model.connections) {
        connections.push_back(
            json::array({endJson(model, connection.first), endJson(model, connection.second)}));
    }
    json runList = json::array();
    for (const SHostRun& run : file.runs) {
        runList.push_back({{"requests", requestsJson(model)},
                           {"useUnusedPoints", run.useUnusedPoints},
                           {"useCounterpartSteps", run.useCounterpartSteps}});
    }
    const json document = {{"model", model.name}, {"flavour", file.flavour},
                           {"components", components}, {"connections", connections},
                           {"runs", runList}};
    out << document.dump() << '\n';
}

}  // namespace bench
}  // namespace dtwst2
