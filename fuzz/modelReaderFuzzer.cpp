// The host's model file reader on arbitrary texts: it either refuses a text with a ModelError
// or gives a description whose every index and net lies inside its model. A small model that
// it accepts is then built and run by the engine twice, as the host does, and both runs must
// give the same trace; so must the same model spread over the whole coordinate range.

#include "fuzz/fuzzCheck.h"
#include "geometry/SafeArithmetic.h"
#include "host/ModelDescription.h"
#include "host/ModelError.h"
#include "host/ModelReader.h"
#include "host/ModelRunner.h"
#include "host/TracePrinter.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>

namespace {

using namespace detwist;

// Models small enough that every input runs in milliseconds.
constexpr std::size_t maxPoints = 48;
constexpr std::size_t maxConnections = 48;
constexpr std::size_t maxGroups = 8;

std::size_t netTableSize(const ComponentDescription& component)
{
    return static_cast<std::size_t>(std::count_if(component.nets.begin(), component.nets.end(),
                                                  [](const std::string& name) { return !name.empty(); }));
}

bool isNetOf(int netIndex, const ComponentDescription& component)
{
    return netIndex >= -1 && netIndex < static_cast<int>(netTableSize(component));
}

bool isEndOf(const ConnectionEnd& end, const ModelDescription& model)
{
    return end.component < model.components.size() &&
           end.point < model.components[end.component].points.size();
}

void checkComponent(const ComponentDescription& component)
{
    std::set<std::string> keys;
    for (const PointDescription& point : component.points) {
        FUZZ_CHECK(keys.insert(point.key).second);
        FUZZ_CHECK(isNetOf(point.netIndex, component));
        FUZZ_CHECK(point.named || point.netIndex == -1);
    }
    for (const PairDescription& pair : component.pairs) {
        FUZZ_CHECK(pair.first < component.points.size() && pair.second < component.points.size());
        FUZZ_CHECK(isNetOf(pair.netIndex, component));
    }
    for (const std::string& name : component.checker.locked) {
        FUZZ_CHECK(keys.count(name) == 1);
    }
    for (const std::string& name : component.checker.unusable) {
        FUZZ_CHECK(keys.count(name) == 1);
    }
    for (const auto& entry : component.checker.partners) {
        FUZZ_CHECK(keys.count(entry.first) == 1);
        for (const auto& candidate : entry.second) {
            FUZZ_CHECK(keys.count(candidate.second) == 1);
        }
    }
    FUZZ_CHECK(!component.checker.refuseHash || *component.checker.refuseHash >= 1);
}

void checkModel(const ModelDescription& model)
{
    std::set<std::string> names;
    for (const ComponentDescription& component : model.components) {
        FUZZ_CHECK(names.insert(component.name).second);
        checkComponent(component);
    }
    for (const ConnectionDescription& connection : model.connections) {
        FUZZ_CHECK(isEndOf(connection.first, model) && isEndOf(connection.second, model));
    }
}

bool isSmall(const ModelDescription& model)
{
    std::size_t points = 0;
    for (const ComponentDescription& component : model.components) {
        points += component.points.size();
    }
    std::size_t groups = 0;
    for (const RunDescription& run : model.runs) {
        for (const auto& request : run.requests) {
            groups += request.second.size();
        }
    }
    return points <= maxPoints && model.connections.size() <= maxConnections && groups <= maxGroups;
}

// The model with every coordinate times 2^24, saturating: the small coordinates of most inputs
// then reach across the whole 32-bit range (127 becomes 2,130,706,432), larger ones go to its
// ends.
ModelDescription spreadOverTheRange(ModelDescription model)
{
    const int factor = 1 << 24;
    for (ComponentDescription& component : model.components) {
        for (PointDescription& point : component.points) {
            point.x = geometry::saturatingProduct(point.x, factor);
            point.y = geometry::saturatingProduct(point.y, factor);
        }
    }
    return model;
}

std::string trace(const ModelDescription& model)
{
    std::ostringstream out;
    TracePrinter printer(out);
    runModel(model, printer);
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    ModelDescription model;
    try {
        model = readModel(text);
    } catch (const ModelError&) {
        return 0;
    }
    // JSON allows no raw NUL, and a reader that stopped at one would lose what follows it.
    FUZZ_CHECK(text.find('\0') == std::string::npos);
    checkModel(model);
    if (isSmall(model)) {
        FUZZ_CHECK(trace(model) == trace(model));
        const ModelDescription spread = spreadOverTheRange(model);
        FUZZ_CHECK(trace(spread) == trace(spread));
    }
    return 0;
}
