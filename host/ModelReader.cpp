#include "host/ModelReader.h"

#include "host/GroupReach.h"
#include "host/JsonDocument.h"
#include "host/JsonNode.h"
#include "host/ModelError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <new>
#include <sstream>

namespace detwist {

namespace {

// The keys under which one component files its points, as the library will file them.
typedef std::map<std::string, std::size_t> PointKeys;

const char* const generatedKeyPrefix = "!Z";

// "warning: WHAT is given twice, first at PLACE (CONSEQUENCE)", at the place of the second.
std::string givenTwice(const JsonNode& second, const std::string& what,
                       const std::string& firstPlace, const std::string& consequence)
{
    return second.placed("warning: " + what + " is given twice, first at " + firstPlace + " (" +
                         consequence + ")");
}

// The nets of a component, each name given twice warned of: a reference by name takes the
// first, and the two print alike. An empty name may repeat, since it takes no index and
// prints as nothing.
std::vector<std::string> readNets(const JsonNode& node, std::vector<std::string>& warnings)
{
    std::vector<std::string> nets;
    std::map<std::string, std::size_t> firstIndex;
    for (const JsonNode& element : node.elements()) {
        std::string name = element.asName();
        if (!name.empty()) {
            const auto [first, isFirst] = firstIndex.emplace(name, nets.size());
            if (!isFirst) {
                warnings.push_back(givenTwice(element, "net '" + name + "'",
                                              elementPlace(node.place(), first->second),
                                              "a reference by name takes the first"));
            }
        }
        nets.push_back(std::move(name));
    }
    return nets;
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
        net.fail("net index " + net.writtenNumber() + " is outside the net table of " +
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
    point.name = name ? name->asName() : "";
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

// Why a point cannot take the key of the point filed under it at firstPlace. A name may equal
// the key generated for a point without a name, before or after it.
std::string keyClash(const PointDescription& first, const std::string& firstPlace,
                     const PointDescription& second)
{
    if (first.name.empty()) {
        return "name '" + second.key + "' is the key generated for the point " +
               (first.named ? "with an empty name" : "without a name") + " at " + firstPlace;
    }
    if (second.name.empty()) {
        return "the key '" + second.key + "' generated for this point " +
               (second.named ? "with an empty name" : "without a name") +
               " is the name of the point at " + firstPlace;
    }
    return "duplicate point key '" + second.key + "'";
}

void readPoints(const JsonNode& node, ComponentDescription& component, PointKeys& keys)
{
    const std::vector<std::string> table = netTable(component.nets);
    int generatedCount = 0;
    for (const JsonNode& element : node.elements()) {
        PointDescription point = readPoint(element, table, generatedCount);
        const auto [filed, isNew] = keys.emplace(point.key, component.points.size());
        if (!isNew) {
            element.fail(keyClash(component.points[filed->second],
                                  elementPlace(node.place(), filed->second), point));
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

bool readOptionalFlag(const JsonNode& owner, const std::string& name)
{
    const std::optional<JsonNode> flag = owner.optionalMember(name);
    return flag && flag->asBool();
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

// The nets that the members of the component's pairs hold, by name.
std::set<std::string> pairMemberNets(const ComponentDescription& component)
{
    const std::vector<std::string> table = netTable(component.nets);
    std::set<std::string> nets;
    for (const PairDescription& pair : component.pairs) {
        for (const std::size_t member : {pair.first, pair.second}) {
            const int net = component.points[member].netIndex;
            if (net >= 0) {
                nets.insert(table[net]);
            }
        }
    }
    return nets;
}

CheckerRules readChecker(const JsonNode& node, const std::string& componentName,
                         const PointKeys& keys)
{
    node.expectObject({"locked", "keepPairs", "refuseHash", "unusable", "partners"});
    CheckerRules rules;
    if (const std::optional<JsonNode> locked = node.optionalMember("locked")) {
        rules.locked = readPointNames(*locked, componentName, keys);
    }
    rules.keepPairs = readOptionalFlag(node, "keepPairs");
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

ComponentDescription readComponent(const JsonNode& node, PointKeys& keys,
                                   std::vector<std::string>& warnings)
{
    node.expectObject({"name", "nets", "points", "pairs", "checker"});
    ComponentDescription component;
    component.name = node.member("name").asName();
    if (const std::optional<JsonNode> nets = node.optionalMember("nets")) {
        component.nets = readNets(*nets, warnings);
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
    if (component.checker.keepPairs) {
        component.checker.pairMemberNets = pairMemberNets(component);
    }
    return component;
}

// The components read so far, by name, with the keys under which each files its points.
class ComponentIndex {
public:
    explicit ComponentIndex(const std::vector<ComponentDescription>& descriptions)
        : descriptions_(descriptions)
    {
    }

    // The component last read, with its keys.
    void addLast(const JsonNode& place, PointKeys keys)
    {
        const std::string& name = descriptions_.back().name;
        if (!indexByName_.emplace(name, keys_.size()).second) {
            place.fail("duplicate component name '" + name + "'");
        }
        keys_.push_back(std::move(keys));
    }

    std::optional<std::size_t> find(const std::string& name) const
    {
        const auto found = indexByName_.find(name);
        return found == indexByName_.end() ? std::nullopt : std::optional(found->second);
    }

    // The end [component name, point key] of a connection.
    ConnectionEnd findEnd(const JsonNode& connection, const JsonNode& end) const
    {
        const std::vector<JsonNode> parts = end.elements(2);
        const std::string componentName = parts[0].asString();
        const std::string key = parts[1].asString();
        const std::optional<std::size_t> component = find(componentName);
        if (!component) {
            connection.fail("no component '" + componentName + "'");
        }
        ConnectionEnd result;
        result.component = *component;
        result.point = findPoint(connection, componentName, keys_[*component], key);
        return result;
    }

    const std::string& name(std::size_t index) const { return descriptions_[index].name; }
    const std::string& key(const ConnectionEnd& end) const
    {
        return descriptions_[end.component].points[end.point].key;
    }

    // "point 'A1' of component 'U1'"
    std::string describe(const ConnectionEnd& end) const
    {
        return "point '" + key(end) + "' of component '" + name(end.component) + "'";
    }

    // The point of the component that a request for the name selects, when a point bears
    // that name. The engine selects points by name: a name is borne by the point filed under
    // it, the empty name by the first point without one, filed as "!Z0".
    std::optional<std::size_t> selectedPoint(std::size_t index, const std::string& name) const
    {
        const PointKeys& keys = keys_[index];
        const auto found = keys.find(name.empty() ? generatedKeyPrefix + std::string("0") : name);
        if (found != keys.end() && descriptions_[index].points[found->second].name == name) {
            return found->second;
        }
        return std::nullopt;
    }

    // Why the engine skips a request for the name, which no point of the component bears.
    std::string skippedPointFault(std::size_t index, const std::string& name) const
    {
        const ComponentDescription& component = descriptions_[index];
        if (!name.empty() && keys_[index].count(name) > 0) {
            return "point '" + name + "' of component '" + component.name +
                   "' has no name, and requests select points by name";
        }
        return "component '" + component.name + "' has no point '" + name + "'";
    }

private:
    const std::vector<ComponentDescription>& descriptions_;
    std::map<std::string, std::size_t> indexByName_;
    std::vector<PointKeys> keys_;
};

// The connections, each one given twice between the same two points (in either order of
// ends) warned of: it counts twice in the length and in the crossings.
std::vector<ConnectionDescription> readConnections(const JsonNode& node,
                                                   const ComponentIndex& components,
                                                   std::vector<std::string>& warnings)
{
    typedef std::pair<std::size_t, std::size_t> Point;
    std::map<std::pair<Point, Point>, std::size_t> firstIndex;
    std::vector<ConnectionDescription> connections;
    for (const JsonNode& element : node.elements()) {
        const std::vector<JsonNode> ends = element.elements(2);
        ConnectionDescription connection;
        connection.first = components.findEnd(element, ends[0]);
        connection.second = components.findEnd(element, ends[1]);
        if (connection.first.component == connection.second.component &&
            connection.first.point == connection.second.point) {
            element.fail("connects " + components.describe(connection.first) + " to itself");
        }
        const Point first(connection.first.component, connection.first.point);
        const Point second(connection.second.component, connection.second.point);
        const auto [firstGiven, isFirst] = firstIndex.emplace(
            std::minmax(first, second), connections.size());
        if (!isFirst) {
            warnings.push_back(givenTwice(
                element,
                "the connection of " + components.describe(connection.first) + " to " +
                    components.describe(connection.second),
                elementPlace(node.place(), firstGiven->second),
                "it counts twice in the length and in the crossings"));
        }
        connections.push_back(connection);
    }
    return connections;
}

// "warning: point 'A3' of component 'U1' is outside the group but shares the far pin '1' of
// component 'J1' (connections[1]) with point 'A2' of the group (connections[2]); the search
// can exchange it through that pin". Through a far pin the search reaches the point of the
// first of the pin's connections to a component, and exchanges keep the order of a pin's
// connections.
std::string sharedFarPinWarning(const SharedFarPin& shared, const ComponentIndex& components)
{
    const std::string reach =
        shared.isReached()
            ? "the search can exchange it through that pin"
            : "the search reaches through that pin the point of its first connection to "
              "component '" + components.name(shared.outsidePoint.component) + "', " +
                  elementPlace("connections", shared.reachingConnection) + ", not this one";
    return "warning: " + components.describe(shared.outsidePoint) +
           " is outside the group but shares the far pin '" + components.key(shared.farPin) +
           "' of component '" + components.name(shared.farPin.component) + "' (" +
           elementPlace("connections", shared.outsideConnection) + ") with point '" +
           components.key(shared.groupPoint) + "' of the group (" +
           elementPlace("connections", shared.groupConnection) + "); " + reach;
}

// A group of points of the component, when the model has it: each name of it that the engine
// will skip adds a warning, and so does each point that an earlier group of the run names
// (firstPlaces: where the run's groups for the component first named each point), each point
// that is the second end of its first connection, and each point outside the group that shares
// a far pin with a point of the group.
dtwst2::SGroupSpec readGroup(const JsonNode& node, const ComponentIndex& components,
                             const GroupReach& reach, std::optional<std::size_t> component,
                             std::map<std::string, std::string>& firstPlaces,
                             std::vector<std::string>& warnings)
{
    node.expectObject({"points", "isDiffOnly"});
    dtwst2::SGroupSpec group;
    std::vector<std::size_t> selected;
    for (const JsonNode& element : node.member("points").elements()) {
        const std::string name = element.asString();
        const bool isNew = group.pointNames.insert(name).second;
        if (!component) {
            continue;
        }
        const std::optional<std::size_t> point = components.selectedPoint(*component, name);
        if (!point) {
            warnings.push_back(element.placed(
                "warning: " + components.skippedPointFault(*component, name) + " (skipped)"));
            continue;
        }
        if (!isNew) {
            continue;
        }
        selected.push_back(*point);
        const auto [first, isFirst] = firstPlaces.emplace(name, element.place());
        if (!isFirst) {
            warnings.push_back(element.placed(
                "warning: point '" + name + "' of component '" + components.name(*component) +
                "' is named in two groups of the run, first at " + first->second));
        }
        const ConnectionEnd end{*component, *point};
        if (const std::optional<std::size_t> connection = reach.firstConnectionAsSecondEnd(end)) {
            warnings.push_back(element.placed(
                "warning: " + components.describe(end) + " is the second end of its first "
                "connection (" + elementPlace("connections", *connection) +
                "); the engine moves the first ends of connections"));
        }
    }
    group.isDiffOnly = readOptionalFlag(node, "isDiffOnly");
    if (component) {
        for (const SharedFarPin& shared :
             reach.sharedFarPins(*component, selected, group.isDiffOnly)) {
            warnings.push_back(node.placed(sharedFarPinWarning(shared, components)));
        }
    }
    return group;
}

RunDescription readRun(const JsonNode& node, const ComponentIndex& components,
                       const GroupReach& reach, std::vector<std::string>& warnings)
{
    node.expectObject({"requests", "useUnusedPoints", "useCounterpartSteps", "cancelAfterPolls"});
    RunDescription run;
    if (const std::optional<JsonNode> requests = node.optionalMember("requests")) {
        for (const auto& [componentName, groups] : requests->members()) {
            const std::optional<std::size_t> component = components.find(componentName);
            if (!component) {
                warnings.push_back(
                    groups.placed("warning: no component '" + componentName + "' (skipped)"));
            }
            std::vector<dtwst2::SGroupSpec>& specs = run.requests[componentName];
            std::map<std::string, std::string> firstPlaces;
            for (const JsonNode& group : groups.elements()) {
                specs.push_back(
                    readGroup(group, components, reach, component, firstPlaces, warnings));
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
    const JsonDocument document(text);
    const JsonNode top(document);
    top.expectObject({"model", "flavour", "components", "connections", "runs"});

    ModelDescription model;
    if (const std::optional<JsonNode> name = top.optionalMember("model")) {
        model.name = name->asName();
    }
    if (const std::optional<JsonNode> flavour = top.optionalMember("flavour")) {
        model.flavour = readFlavour(*flavour);
    }
    ComponentIndex components(model.components);
    for (const JsonNode& element : top.member("components").elements()) {
        PointKeys keys;
        model.components.push_back(readComponent(element, keys, model.warnings));
        components.addLast(element.member("name"), std::move(keys));
    }
    if (const std::optional<JsonNode> connections = top.optionalMember("connections")) {
        model.connections = readConnections(*connections, components, model.warnings);
    }
    if (const std::optional<JsonNode> runs = top.optionalMember("runs")) {
        const GroupReach reach(model.components, model.connections);
        for (const JsonNode& element : runs->elements()) {
            model.runs.push_back(readRun(element, components, reach, model.warnings));
        }
    }
    return model;
}

ModelDescription readModelFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file && errno == ENOMEM) {
        throw std::bad_alloc();
    }
    if (!file) {
        throw ModelError(std::string("cannot be read: ") + std::strerror(errno));
    }
    // The stream reports a failed read (a directory, an I/O error) only through errno; an
    // empty file leaves it at 0 and is refused as text that is not JSON.
    errno = 0;
    std::ostringstream text;
    text << file.rdbuf();
    if (text.fail() && errno == ENOMEM) {
        throw std::bad_alloc();
    }
    if (text.fail() && errno != 0) {
        throw ModelError(std::string("cannot be read: ") + std::strerror(errno));
    }
    return readModel(text.str());
}

}  // namespace detwist
