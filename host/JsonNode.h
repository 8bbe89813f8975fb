#ifndef HOST_JSONNODE_H
#define HOST_JSONNODE_H

#include "host/JsonDocument.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace detwist {

// The place of a member or an element below a place: ("components[0]", "points") =>
// "components[0].points", ("", "runs") => "runs", ("points", 2) => "points[2]".
std::string memberPlace(const std::string& place, const std::string& name);
std::string elementPlace(const std::string& place, std::size_t index);

// A value of the model file together with its place; every reading either answers a value of
// the asked type and range or throws a ModelError that names the place.
class JsonNode {
public:
    // The top of the document.
    explicit JsonNode(const JsonDocument& document);

    const std::string& place() const { return place_; }
    // "place: text"; the top of the file is called "top level".
    std::string placed(const std::string& text) const;
    // Throws placed(fault).
    [[noreturn]] void fail(const std::string& fault) const;

    // An object whose member names are all among known.
    void expectObject(std::initializer_list<const char*> known) const;
    // The member of an object: absent gives nothing, member() throws.
    std::optional<JsonNode> optionalMember(const std::string& name) const;
    JsonNode member(const std::string& name) const;
    // The members of an object, in file order.
    std::vector<std::pair<std::string, JsonNode> > members() const;
    // The elements of an array; with a count, exactly that many.
    std::vector<JsonNode> elements() const;
    std::vector<JsonNode> elements(std::size_t count) const;

    bool isString() const { return value_->is_string(); }
    std::string asString() const;
    // A string without control characters (below U+0020, U+007F to U+009F) and without line
    // or paragraph separators (U+2028, U+2029), which would break an output line in two.
    std::string asName() const;
    bool asBool() const;
    // An integer in the signed 32-bit range; a number beyond it, or written with a fraction or
    // an exponent (1.0, 1e3), is refused with what is wrong.
    int asInt32() const;
    // An integer of at least minimum, below 2^64.
    std::uint64_t asCount(std::uint64_t minimum) const;
    double asNumber() const;
    // A number as the file writes it ("1e20", "-0").
    std::string writtenNumber() const;

private:
    JsonNode(const JsonDocument& document, const Json& value, std::string place);

    void expectType(bool matches, const char* expected) const;
    // A number that the parser read as an integer.
    void expectWholeNumber() const;

    const JsonDocument* document_;
    const Json* value_;
    std::string place_;
};

}  // namespace detwist

#endif
