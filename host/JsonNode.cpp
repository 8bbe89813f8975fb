/*
 * Gives typed, checked access to a parsed document. Starting from the root, each step down to a
 * member or element makes a new node, which points at a value inside the document and carries the
 * spelled-out place of that value. A reading checks the JSON type first and then any range, and
 * ends in fail() with a ModelError at the first mismatch, so callers need no checks of their own
 * for these. Nodes own no JSON, so the document must outlive each node taken from it.
 */
#include "host/JsonNode.h"

#include "host/ControlCharacters.h"
#include "host/ModelError.h"

#include <algorithm>
#include <cstdio>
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

JsonNode::JsonNode(const JsonDocument& document) : JsonNode(document, document.root(), "") {}

JsonNode::JsonNode(const JsonDocument& document, const Json& value, std::string place)
    : document_(&document), value_(&value), place_(std::move(place))
{
}

std::string JsonNode::placed(const std::string& text) const
{
    return (place_.empty() ? std::string("top level") : place_) + ": " + text;
}

void JsonNode::fail(const std::string& fault) const
{
    throw ModelError(placed(fault));
}

void JsonNode::expectType(bool matches, const char* expected) const
{
    if (!matches) {
        fail(std::string("expected ") + expected + ", found " + value_->type_name());
    }
}

void JsonNode::expectWholeNumber() const
{
    if (value_->is_number_float()) {
        fail("expected an integer, found a number with a fraction or an exponent");
    }
}

void JsonNode::expectObject(std::initializer_list<const char*> known) const
{
    expectType(value_->is_object(), "an object");
    // Refusing unknown names catches a misspelt optional field, which optionalMember would
    // otherwise report merely as absent.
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
    // A member written as null counts as present: it gives a node, and reading that node as a
    // string, number or the like then fails.
    if (found == value_->end()) {
        return std::nullopt;
    }
    return JsonNode(*document_, *found, memberPlace(place_, name));
}

JsonNode JsonNode::member(const std::string& name) const
{
    std::optional<JsonNode> found = optionalMember(name);
    if (!found) {
        fail("missing field '" + name + "'");
    }
    // fail() never returns, so found holds a node here.
    return *found;
}

std::vector<std::pair<std::string, JsonNode> > JsonNode::members() const
{
    expectType(value_->is_object(), "an object");
    std::vector<std::pair<std::string, JsonNode> > result;
    for (const auto& item : value_->items()) {
        result.emplace_back(item.key(),
                            JsonNode(*document_, item.value(), memberPlace(place_, item.key())));
    }
    return result;
}

std::vector<JsonNode> JsonNode::elements() const
{
    expectType(value_->is_array(), "an array");
    std::vector<JsonNode> result;
    for (std::size_t index = 0; index < value_->size(); ++index) {
        result.push_back(JsonNode(*document_, (*value_)[index], elementPlace(place_, index)));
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

std::string JsonNode::asName() const
{
    const std::string name = asString();
    if (const std::optional<unsigned> found = findLineBreakingCharacter(name)) {
        // U+2029 takes six characters and a closing NUL, which fits the eight bytes.
        char code[8];
        std::snprintf(code, sizeof code, "U+%04X", *found);
        const bool isSeparator = *found == 0x2028 || *found == 0x2029;
        fail(std::string("a name must not hold ") +
             (isSeparator ? "a line or paragraph separator (" : "a control character (") + code +
             ")");
    }
    return name;
}

int JsonNode::asInt32() const
{
    expectType(value_->is_number(), "an integer");
    const int least = std::numeric_limits<int>::min();
    const int greatest = std::numeric_limits<int>::max();
    // The stored kind picks the comparison. The unsigned test must come first, because
    // is_number_integer() is true for unsigned values as well: 18446744073709551615 read as int64
    // would turn into -1 and pass. So 3000000000 is refused by the first branch, -5 passes by the
    // second, and 1e3 is compared as a double.
    const bool fits = value_->is_number_unsigned()
        ? value_->get<std::uint64_t>() <= std::uint64_t(greatest)
        : value_->is_number_integer()
        ? value_->get<std::int64_t>() >= least && value_->get<std::int64_t>() <= greatest
        : value_->get<double>() >= least && value_->get<double>() <= greatest;
    if (!fits) {
        fail(writtenNumber() + " is outside the signed 32-bit range");
    }
    // Comes after the range check so that 1e20 is reported as out of range, while 1.0 and 1e3,
    // which fit, are reported for the way they are written. Past this line the value is stored as
    // an integer, so the conversion below loses nothing.
    expectWholeNumber();
    return static_cast<int>(value_->get<std::int64_t>());
}

std::uint64_t JsonNode::asCount(std::uint64_t minimum) const
{
    expectType(value_->is_number(), "an integer");
    // The parser reads a non-negative integer as unsigned, and -0 as a signed 0.
    bool below = false;
    if (value_->is_number_unsigned()) {
        below = value_->get<std::uint64_t>() < minimum;
    } else if (value_->is_number_integer()) {
        // Only negative integers and -0 get here. -0 passes a minimum of 0 and is below a minimum
        // of 1.
        below = value_->get<std::int64_t>() < 0 || minimum > 0;
    } else {
        below = value_->get<double>() < double(minimum);
    }
    if (below) {
        fail(writtenNumber() + " is below the least value " + std::to_string(minimum));
    }
    // 2^64, where a number the parser read as a float leaves the range of the count.
    const double beyondCounts = 18446744073709551616.0;
    // An integer too large for 64 bits, such as 18446744073709551616, is also read as a float.
    // Caught here, it is called too great instead of being blamed for a fraction it does not have.
    if (value_->is_number_float() && value_->get<double>() >= beyondCounts) {
        fail(writtenNumber() + " is above the greatest value " +
             std::to_string(std::numeric_limits<std::uint64_t>::max()));
    }
    expectWholeNumber();
    return value_->get<std::uint64_t>();
}

double JsonNode::asNumber() const
{
    // Integers are accepted too and become doubles, so one beyond 2^53 may be rounded.
    expectType(value_->is_number(), "a number");
    return value_->get<double>();
}

std::string JsonNode::writtenNumber() const
{
    expectType(value_->is_number(), "a number");
    // The document finds the text by the value's address, so value_ must point into the document
    // itself; for a copy of 1.50 it would answer 1.5.
    return document_->writtenNumber(*value_);
}

}  // namespace detwist
