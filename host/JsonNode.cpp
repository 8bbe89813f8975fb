#include "host/JsonNode.h"

#include "host/ModelError.h"

#include <algorithm>
#include <limits>

namespace detwist {

std::string memberPlace(const std::string& place, const std::string& name)
{
    return place.empty() ? name : place + "." + name;
}

std::string elementPlace(const std::string& place, std::size_t index)
{
    return place + "[" + std::to_string(index) + "]";
}

JsonNode::JsonNode(const nlohmann::json& value, std::string place)
    : value_(&value), place_(std::move(place))
{
}

void JsonNode::fail(const std::string& fault) const
{
    throw ModelError((place_.empty() ? std::string("top level") : place_) + ": " + fault);
}

void JsonNode::expectType(bool matches, const char* expected) const
{
    if (!matches) {
        fail(std::string("expected ") + expected + ", found " + value_->type_name());
    }
}

void JsonNode::expectObject(std::initializer_list<const char*> known) const
{
    expectType(value_->is_object(), "an object");
    for (const auto& item : value_->items()) {
        const bool isKnown = std::any_of(known.begin(), known.end(),
                                         [&item](const char* name) { return item.key() == name; });
        if (!isKnown) {
            fail("unknown field '" + item.key() + "'");
        }
    }
}

std::optional<JsonNode> JsonNode::optionalMember(const std::string& name) const
{
    expectType(value_->is_object(), "an object");
    const auto found = value_->find(name);
    if (found == value_->end()) {
        return std::nullopt;
    }
    return JsonNode(*found, memberPlace(place_, name));
}

JsonNode JsonNode::member(const std::string& name) const
{
    std::optional<JsonNode> found = optionalMember(name);
    if (!found) {
        fail("missing field '" + name + "'");
    }
    return *found;
}

std::vector<std::pair<std::string, JsonNode> > JsonNode::members() const
{
    expectType(value_->is_object(), "an object");
    std::vector<std::pair<std::string, JsonNode> > result;
    for (const auto& item : value_->items()) {
        result.emplace_back(item.key(), JsonNode(item.value(), memberPlace(place_, item.key())));
    }
    return result;
}

std::vector<JsonNode> JsonNode::elements() const
{
    expectType(value_->is_array(), "an array");
    std::vector<JsonNode> result;
    for (std::size_t index = 0; index < value_->size(); ++index) {
        result.emplace_back((*value_)[index], elementPlace(place_, index));
    }
    return result;
}

std::vector<JsonNode> JsonNode::elements(std::size_t count) const
{
    std::vector<JsonNode> result = elements();
    if (result.size() != count) {
        fail("expected an array of " + std::to_string(count) + " elements, found " +
             std::to_string(result.size()));
    }
    return result;
}

std::string JsonNode::asString() const
{
    expectType(value_->is_string(), "a string");
    return value_->get<std::string>();
}

bool JsonNode::asBool() const
{
    expectType(value_->is_boolean(), "true or false");
    return value_->get<bool>();
}

int JsonNode::asInt32() const
{
    expectType(value_->is_number_integer(), "an integer");
    const bool fits = value_->is_number_unsigned()
        ? value_->get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
        : value_->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
              value_->get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        fail(value_->dump() + " is outside the signed 32-bit range");
    }
    return static_cast<int>(value_->get<std::int64_t>());
}

std::uint64_t JsonNode::asCount(std::uint64_t minimum) const
{
    expectType(value_->is_number_integer(), "an integer");
    if (!value_->is_number_unsigned() || value_->get<std::uint64_t>() < minimum) {
        fail(value_->dump() + " is below the least value " + std::to_string(minimum));
    }
    return value_->get<std::uint64_t>();
}

double JsonNode::asNumber() const
{
    expectType(value_->is_number(), "a number");
    return value_->get<double>();
}

}  // namespace detwist
