#include "host/ModelReader.h"

#include "host/JsonDocument.h"
#include "host/JsonNode.h"
#include "host/ModelError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace detwist {

namespace {

// The keys under which one component files its points, as the library will file them.
typedef std::map<std::string, std::size_t> PointKeys;

const char* const generatedKeyPrefix = "!Z";

std::vector<std::string> readStrings(const JsonNode& node)
{
    std::vector<std::string> result;
    for (const JsonNode& element : node.elements()) {
        result.push_back(element.asString());
    }
    return result;
}

// The library's net table: the names that took an index (an empty name takes none).
std::vector<std::string> netTable(const std::vector<std::string>& nets)
{
    std::vector<std::string> table;
    std::copy_if(nets.begin(), nets.end(), std::back_inserter(table),
                 [](const std::string& name) { return !name.empty(); });
    return table;
}

// A net given as an index into the table (-1: none) or as a name: its first index.
int readNetIndex(const JsonNode& net, const std::vector<std::string>& table)
{
    if (net.isString()) {
        const std::string name = net.asString();
        if (name.empty()) {
            net.fail("a net name must not be empty");
        }
        const auto found = std::find(table.begin(), table.end(), name);
        if (found == table.end()) {
            net.fail("unknown net '" + name + "'");
        }
        return static_cast<int>(found - table.begin());
    }
    const int index = net.asInt32();
    if (index < -1 || index >= static_cast<int>(table.size())) {
        net.fail("net index " + std::to_string(index) + " is outside the net table of " +
                 std::to_string(table.size()) + " nets");
    }
    return index;
}

int readOptionalNet(const JsonNode& owner, const std::vector<std::string>& table)
{
    const std::optional<JsonNode> net = owner.optionalMember("net");
    return net ? readNetIndex(*net, table) : -1;
}

std::size_t findPoint(const JsonNode& place, const std::string& componentName,
                      const PointKeys& keys, const std::string& key)
{
    const auto found = keys.find(key);
    if (found == keys.end()) {
        place.fail("component '" + componentName + "' has no point '" + key + "'");
    }
    return found->second;
}

PointDescription readPoint(const JsonNode& node, const std::vector<std::string>& table,
                           int& generatedCount)
{
    node.expectObject({"name", "x", "y", "net"});
    PointDescription point;
    const std::optional<JsonNode> name = node.optionalMember("name");
    point.named = name.has_value();
    point.name = name ? name->asString() : "";
    point.key = point.name.empty() ? generatedKeyPrefix + std::to_string(generatedCount++)
                                   : point.name;
    point.x = node.member("x").asInt32();
    point.y = node.member("y").asInt32();
    point.netIndex = readOptionalNet(node, table);
    if (!point.named && point.netIndex != -1) {
        node.fail("a point without a name cannot have a net");
    }
    return point;
}

void readPoints(const JsonNode& node, ComponentDescription& component, PointKeys& keys)
{
    const std::vector<std::string> table = netTable(component.nets);
    int generatedCount = 0;
    for (const JsonNode& element : node.elements()) {
        PointDescription point = readPoint(element, table, generatedCount);
        if (!keys.emplace(point.key, component.points.size()).second) {
            element.fail("duplicate point key '" + point.key + "'");
        }
        component.points.push_back(point);
    }
}

void readPairs(const JsonNode& node, ComponentDescription& component, const PointKeys& keys)
{
    const std::vector<std::string> table = netTable(component.nets);
    std::map<std::size_t, std::string> pairOfMember;
    for (const JsonNode& element : node.elements()) {
        element.expectObject({"first", "second", "net"});
        const auto readMember = [&](const char* role) {
            const JsonNode member = element.member(role);
            const std::string key = member.asString();
            const std::size_t point = findPoint(member, component.name, keys, key);
            if (!pairOfMember.emplace(point, element.place()).second) {
                member.fail("point '" + key + "' is already a member of " + pairOfMember[point]);
            }
            return point;
        };
        PairDescription pair;
        pair.first = readMember("first");
        pair.second = readMember("second");
        pair.netIndex = readOptionalNet(element, table);
        component.pairs.push_back(pair);
    }
}

std::set<std::string> readPointNames(const JsonNode& node, const std::string& componentName,
                                     const PointKeys& keys)
{
    std::set<std::string> names;
    for (const JsonNode& element : node.elements()) {
        const std::string name = element.asString();
        findPoint(element, componentName, keys, name);
        names.insert(name);
    }
    return names;
}

// Candidates in file order; a rank given twice keeps its first name.
std::map<double, std::string> readPartnerEntries(const JsonNode& node,
                                                 const std::string& componentName,
                                                 const PointKeys& keys)
{
    std::map<double, std::string> candidates;
    for (const JsonNode& entry : node.elements()) {
        const std::vector<JsonNode> parts = entry.elements(2);
        const std::string name = parts[1].asString();
        findPoint(parts[1], componentName, keys, name);
        candidates.emplace(parts[0].asNumber(), name);
    }
    return candidates;
}

CheckerRules readChecker(const JsonNode& node, const std::string& componentName,
                         const PointKeys& keys)
{
    node.expectObject({"locked", "refuseHash", "unusable", "partners"});
    CheckerRules rules;
    if (const std::optional<JsonNode> locked = node.optionalMember("locked")) {
        rules.locked = readPointNames(*locked, componentName, keys);
    }
    if (const std::optional<JsonNode> refuseHash = node.optionalMember("refuseHash")) {
        rules.refuseHash = refuseHash->asCount(1);
    }
    if (const std::optional<JsonNode> unusable = node.optionalMember("unusable")) {
        rules.unusable = readPointNames(*unusable, componentName, keys);
    }
    if (const std::optional<JsonNode> partners = node.optionalMember("partners")) {
        for (const auto& [name, entries] : partners->members()) {
            findPoint(*partners, componentName, keys, name);
            rules.partners[name] = readPartnerEntries(entries, componentName, keys);
        }
    }
    return rules;
}

ComponentDescription readComponent(const JsonNode& node, PointKeys& keys)
{
    node.expectObject({"name", "nets", "points", "pairs", "checker"});
    ComponentDescription component;
    component.name = node.member("name").asString();
    if (const std::optional<JsonNode> nets = node.optionalMember("nets")) {
        component.nets = readStrings(*nets);
    }
    if (const std::optional<JsonNode> points = node.optionalMember("points")) {
        readPoints(*points, component, keys);
    }
    if (const std::optional<JsonNode> pairs = node.optionalMember("pairs")) {
        readPairs(*pairs, component, keys);
    }
    if (const std::optional<JsonNode> checker = node.optionalMember("checker")) {
        component.checker = readChecker(*checker, component.name, keys);
    }
    return component;
}

class ComponentIndex {
public:
    void add(const JsonNode& place, const std::string& name, PointKeys keys)
    {
        if (!indexByName_.emplace(name, keys_.size()).second) {
            place.fail("duplicate component name '" + name + "'");
        }
        keys_.push_back(std::move(keys));
    }

    // The end [component name, point key] of a connection.
    ConnectionEnd findEnd(const JsonNode& connection, const JsonNode& end) const
    {
        const std::vector<JsonNode> parts = end.elements(2);
        const std::string componentName = parts[0].asString();
        const std::string key = parts[1].asString();
        const auto component = indexByName_.find(componentName);
        if (component == indexByName_.end()) {
            connection.fail("no component '" + componentName + "'");
        }
        ConnectionEnd result;
        result.component = component->second;
        result.point = findPoint(connection, componentName, keys_[component->second], key);
        return result;
    }

private:
    std::map<std::string, std::size_t> indexByName_;
    std::vector<PointKeys> keys_;
};

std::vector<ConnectionDescription> readConnections(const JsonNode& node,
                                                   const ComponentIndex& components)
{
    std::vector<ConnectionDescription> connections;
    for (const JsonNode& element : node.elements()) {
        const std::vector<JsonNode> ends = element.elements(2);
        ConnectionDescription connection;
        connection.first = components.findEnd(element, ends[0]);
        connection.second = components.findEnd(element, ends[1]);
        connections.push_back(connection);
    }
    return connections;
}

bool readOptionalFlag(const JsonNode& owner, const std::string& name)
{
    const std::optional<JsonNode> flag = owner.optionalMember(name);
    return flag && flag->asBool();
}

dtwst2::SGroupSpec readGroup(const JsonNode& node)
{
    node.expectObject({"points", "isDiffOnly"});
    dtwst2::SGroupSpec group;
    for (const std::string& name : readStrings(node.member("points"))) {
        group.pointNames.insert(name);
    }
    group.isDiffOnly = readOptionalFlag(node, "isDiffOnly");
    return group;
}

RunDescription readRun(const JsonNode& node)
{
    node.expectObject({"requests", "useUnusedPoints", "useCounterpartSteps", "cancelAfterPolls"});
    RunDescription run;
    if (const std::optional<JsonNode> requests = node.optionalMember("requests")) {
        for (const auto& [componentName, groups] : requests->members()) {
            std::vector<dtwst2::SGroupSpec>& specs = run.requests[componentName];
            for (const JsonNode& group : groups.elements()) {
                specs.push_back(readGroup(group));
            }
        }
    }
    run.options.useUnusedPoints = readOptionalFlag(node, "useUnusedPoints");
    run.options.useCounterpartSteps = readOptionalFlag(node, "useCounterpartSteps");
    if (const std::optional<JsonNode> limit = node.optionalMember("cancelAfterPolls")) {
        run.options.cancelAfterPolls = limit->asCount(0);
    }
    return run;
}

Flavour readFlavour(const JsonNode& node)
{
    const std::string name = node.asString();
    if (name == "fpga") {
        return Flavour::fpga;
    }
    if (name == "kxb") {
        return Flavour::kxb;
    }
    node.fail("unknown flavour '" + name + "' (expected \"fpga\" or \"kxb\")");
}

}  // namespace

ModelDescription readModel(const std::string& text)
{
    const nlohmann::json document = parseJsonDocument(text);
    const JsonNode top(document, "");
    top.expectObject({"model", "flavour", "components", "connections", "runs"});

    ModelDescription model;
    if (const std::optional<JsonNode> name = top.optionalMember("model")) {
        model.name = name->asString();
    }
    if (const std::optional<JsonNode> flavour = top.optionalMember("flavour")) {
        model.flavour = readFlavour(*flavour);
    }
    ComponentIndex components;
    for (const JsonNode& element : top.member("components").elements()) {
        PointKeys keys;
        model.components.push_back(readComponent(element, keys));
        components.add(element.member("name"), model.components.back().name, std::move(keys));
    }
    if (const std::optional<JsonNode> connections = top.optionalMember("connections")) {
        model.connections = readConnections(*connections, components);
    }
    if (const std::optional<JsonNode> runs = top.optionalMember("runs")) {
        for (const JsonNode& element : runs->elements()) {
            model.runs.push_back(readRun(element));
        }
    }
    return model;
}

ModelDescription readModelFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ModelError(std::string("cannot be read: ") + std::strerror(errno));
    }
    // The stream reports a failed read (a directory, an I/O error) only through errno; an
    // empty file leaves it at 0 and is refused as text that is not JSON.
    errno = 0;
    std::ostringstream text;
    text << file.rdbuf();
    if (text.fail() && errno != 0) {
        throw ModelError(std::string("cannot be read: ") + std::strerror(errno));
    }
    return readModel(text.str());
}

}  // namespace detwist
