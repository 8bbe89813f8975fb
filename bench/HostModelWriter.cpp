/*
 * Streams a generated model and its run settings as one JSON object. Punctuation and keys are
 * written by hand, while strings and small objects go through the JSON library for escaping.
 * writeHostModel sets the order of the outer members, and the helpers below it write arrays,
 * components, connection ends and requests. The stream's state is not tested here, so a failed
 * write is for the caller to notice.
 */
#include "bench/HostModelWriter.h"

#include <nlohmann/json.hpp>

#include <map>

namespace dtwst2 {
namespace bench {

namespace {

using nlohmann::json;

// The file is written piece by piece, each member in the order of the keys as the JSON library
// sorts them: a document of a million connections held whole takes gigabytes.

// Writes the items as a JSON array, each by writeItem.
template <typename Items, typename WriteItem>
void writeArray(const Items& items, std::ostream& out, WriteItem writeItem)
{
    out << '[';
    bool first = true;
    for (const auto& item : items) {
        // The comma goes before each item but the first, so an empty list gives "[]" and no comma
        // trails.
        out << (first ? "" : ",");
        writeItem(item);
        first = false;
    }
    out << ']';
}

const char* boolean(bool value)
{
    return value ? "true" : "false";
}

void writeText(const std::string& text, std::ostream& out)
{
    // dump adds the quotes and escapes the text; it throws when the text is not valid UTF-8.
    out << json(text).dump();
}

void writeTexts(const std::vector<std::string>& texts, std::ostream& out)
{
    writeArray(texts, out, [&out](const std::string& text) { writeText(text, out); });
}

json pointJson(const SGeneratedPoint& point)
{
    json entry = {{"name", point.name}, {"x", point.location.x()}, {"y", point.location.y()}};
    // A point without a net has no "net" member at all, rather than one of -1.
    if (point.netIndex != -1) {
        entry["net"] = point.netIndex;
    }
    return entry;
}

void writeComponent(const SGeneratedComponent& component, unsigned refuseHash, std::ostream& out)
{
    out << '{';
    // The "checker" member is left out when the hash is 0. When present it comes first, as it
    // sorts before "name".
    if (refuseHash != 0) {
        out << "\"checker\":" << json({{"refuseHash", refuseHash}}).dump() << ',';
    }
    out << "\"name\":";
    writeText(component.name, out);
    out << ",\"nets\":";
    writeTexts(component.nets, out);
    out << ",\"pairs\":";
    writeArray(component.pairs, out, [&out](const SGeneratedPair& pair) {
        out << json({{"first", pair.first}, {"second", pair.second}, {"net", pair.netIndex}})
                   .dump();
    });
    out << ",\"points\":";
    writeArray(component.points, out,
               [&out](const SGeneratedPoint& point) { out << pointJson(point).dump(); });
    out << '}';
}

void writeEnd(const SGeneratedModel& model, const SPointReference& end, std::ostream& out)
{
    const SGeneratedComponent& component = model.components[end.component];
    // An end is written by names, such as ["U1","A1"], although the model refers to it by indices.
    // The indices are used unchecked, so they must lie within the model.
    writeTexts({component.name, component.points[end.point].name}, out);
}

// The groups of each component, in the order of the model; by component name, as the keys of
// a JSON object.
typedef std::map<std::string, std::vector<const SGeneratedGroup*>> GroupsByComponent;

void writeRequests(const GroupsByComponent& requests, std::ostream& out)
{
    out << '{';
    bool first = true;
    for (const GroupsByComponent::value_type& component : requests) {
        out << (first ? "" : ",");
        writeText(component.first, out);
        out << ':';
        writeArray(component.second, out, [&out](const SGeneratedGroup* group) {
            out << "{\"isDiffOnly\":" << boolean(group->isDiffOnly) << ",\"points\":";
            writeTexts(group->pointNames, out);
            out << '}';
        });
        first = false;
    }
    out << '}';
}

}  // namespace

void writeHostModel(const SGeneratedModel& model, const SHostFile& file, std::ostream& out)
{
    out << "{\"components\":";
    writeArray(model.components, out, [&](const SGeneratedComponent& component) {
        writeComponent(component, file.refuseHash, out);
    });
    out << ",\"connections\":";
    writeArray(model.connections, out, [&](const SGeneratedConnection& connection) {
        out << '[';
        writeEnd(model, connection.first, out);
        out << ',';
        writeEnd(model, connection.second, out);
        out << ']';
    });
    out << ",\"flavour\":";
    writeText(file.flavour, out);
    out << ",\"model\":";
    writeText(model.name, out);
    // The map holds pointers into model.groups, which stays unchanged during the call. It is built
    // once, because each run repeats the same requests.
    GroupsByComponent requests;
    for (const SGeneratedGroup& group : model.groups) {
        requests[group.component].push_back(&group);
    }
    out << ",\"runs\":";
    writeArray(file.runs, out, [&](const SHostRun& run) {
        out << "{\"requests\":";
        writeRequests(requests, out);
        out << ",\"useCounterpartSteps\":" << boolean(run.useCounterpartSteps)
            << ",\"useUnusedPoints\":" << boolean(run.useUnusedPoints) << '}';
    });
    out << "}\n";
}

}  // namespace bench
}  // namespace dtwst2
